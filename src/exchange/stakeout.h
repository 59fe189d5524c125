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
// metres. `name` and `code` are UTF-8.
struct StakeoutPoint {
  std::string name;
  std::string code;
  double northX = 0, eastY = 0, heightH = 0;
};

// The points of the point layers, each name once: a name met again with the
// same coordinates (a catalog point that is also a station) is taken once.
// Throws CommandError naming every name that comes again with other
// coordinates (more than 1 mm apart), with its positions, since an
// instrument keeps one point a name (exchange/same_name_points.h).
std::vector<StakeoutPoint> stakeoutPoints(const std::vector<ExportLayer>& layers);

// Lays the points out as the file's bytes; `job` names the job where the
// format has one. Throws CommandError naming the point that the format
// cannot hold.
using StakeoutLayout = std::string (*)(const std::vector<StakeoutPoint>& points, const std::string& job);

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

// GSI-16 coordinate blocks, one a line (CR LF): word 11 the point number
// (block number, name), 71 the code, 81 easting, 82 northing, 83 height, in
// millimetres. A name must be 1..16 printable ASCII characters without
// blanks and not start with a 0 that the instrument would drop ("007" is
// read back as "7"); a code is cut to nothing but is refused the same way.
std::string gsi16Layout(const std::vector<StakeoutPoint>& points, const std::string& job);
// SDR33: the header record (00NM), the job record (10NM) and one coordinate
// record (08TP) a point: name, northing, easting, elevation and code in
// 16-character fields, ASCII, CR LF.
std::string sdr33Layout(const std::vector<StakeoutPoint>& points, const std::string& job);
// name,north,east,elevation,code a line, no header, CR LF (UTF-8).
std::string csvNezLayout(const std::vector<StakeoutPoint>& points, const std::string& job);

}  // namespace tessarel::exchange
