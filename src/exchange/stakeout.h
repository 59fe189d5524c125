// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Stake-out files: the coordinates of the catalog and the computed points
// in the layouts a total station uploads. Each format is a row of one
// table: its name for the runner, its title, its extension and the function
// that lays the points out.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export_layers.h"

namespace tessarel::exchange {

// A point to stake out, in surveying axes: X north, Y east, H height, in
// metres. `name` and `code` are UTF-8; the code is the field code of a
// surveyed point that has one, else the point's kind (pointCode).
struct StakeoutPoint {
  std::string name;
  std::string code;
  double northX = 0, eastY = 0, heightH = 0;
};

// The points of the point layers, each name once: a name met again with the
// same coordinates (a catalog point that is also a station) is taken once,
// with the field code that one of its repeats has (a station that was also
// surveyed with a code).
// Throws CommandError naming every name that comes again with other
// coordinates (more than 1 mm apart), with its positions, since an
// instrument keeps one point a name (exchange/same_name_points.h).
std::vector<StakeoutPoint> stakeoutPoints(const std::vector<ExportLayer>& layers);

// A stake-out file: its bytes and what the report says about them (a code
// written otherwise than it came, or left out).
struct StakeoutFile {
  std::string bytes;
  std::vector<std::string> notes;
};

// Lays the points out; `job` names the job where the format has one. Throws
// CommandError naming the point whose name the format cannot hold: a point
// is staked out by its name, which is never changed. A code the format
// cannot hold as it is is written in Latin letters (Russian-Latin/BGN of
// ICU), or, when even that does not fit, left out of that point alone; the
// notes say which.
using StakeoutLayout = StakeoutFile (*)(const std::vector<StakeoutPoint>& points, const std::string& job);

struct StakeoutFormatRow {
  std::string_view name;       // the runner's name: gsi16, sdr33, csv-nez
  std::string_view title;      // the name a person reads
  std::string_view extension;  // the usual extension, for the file dialog
  StakeoutLayout layout;
};

std::span<const StakeoutFormatRow> stakeoutFormats();
const StakeoutFormatRow* stakeoutFormat(std::string_view name);
// "gsi16, sdr33 или csv-nez", for a message.
std::string stakeoutFormatNames();

// A code as an instrument's ASCII field takes it: the code itself when it
// fits, else its Latin letters when those fit, else nothing. It fits when
// it is printable ASCII, at most 16 characters, and for GSI also without
// blanks (they part the words) and not starting with a 0 (the word is
// filled with zeros from the left, and a reader drops them).
enum class CodeField { Gsi, Sdr };
std::optional<std::string> codeForInstrument(std::string_view code, CodeField field);

// GSI-16 coordinate blocks, one a line (CR LF): word 11 the point number
// (block number, name), 71 the code, 81 easting, 82 northing, 83 height, in
// millimetres. A name must be 1..16 printable ASCII characters without
// blanks and not start with a 0 that the instrument would drop ("007" is
// read back as "7").
StakeoutFile gsi16Layout(const std::vector<StakeoutPoint>& points, const std::string& job);
// SDR33: the header record (00NM), the job record (10NM) and one coordinate
// record (08TP) a point: name, northing, easting, elevation and code in
// 16-character fields, ASCII, CR LF.
StakeoutFile sdr33Layout(const std::vector<StakeoutPoint>& points, const std::string& job);
// name,north,east,elevation,code a line, no header, CR LF (UTF-8: codes as
// they are).
StakeoutFile csvNezLayout(const std::vector<StakeoutPoint>& points, const std::string& job);

}  // namespace tessarel::exchange
