// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What every text raw-format reader needs: the file's lines with their
// numbers, fields cut out and trimmed, numbers and angles read in the units
// the file declares, and the one way of refusing a record.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// One line of the file without its line end (LF, CR LF or a lone CR). The
// end-of-file marks (0x1A) that old downloads put after the last line are
// not a line.
struct TextLine {
  std::size_t number = 0;  // from 1
  std::string_view text;
};
std::vector<TextLine> textLines(std::string_view bytes);

// Blanks and tabs cut from both ends.
std::string_view trimmed(std::string_view text);

// The bytes [first, first + count) of `text` (columns from 1 as formats
// describe them), trimmed; empty when the line is shorter.
std::string_view column(std::string_view text, std::size_t first, std::size_t count);

// The fields of a line split at `separator`, each trimmed.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

// True when the line holds a control byte other than a tab: binary junk.
bool hasControlBytes(std::string_view text);

enum class AngleUnit {
  degrees,  // decimal degrees
  dms,      // degrees, minutes, seconds written DDD.MMSSs
  gon,      // 400 to the circle
  mil,      // 6400 to the circle
};
enum class LengthUnit { metre, foot, usFoot };  // foot: the international 0.3048 m

// Where a record stands, for its error.
struct RecordPlace {
  std::string_view file;
  std::size_t line = 0;
  std::string_view record;
};

// The error for a record that cannot be read: file, line, record and why.
[[noreturn]] void refuse(const RecordPlace& place, std::string_view reason);

// The number of a token; ReadError naming `what` when the token is empty
// or not a number.
double number(const RecordPlace& place, std::string_view token, std::string_view what);

// An angle token in `unit`, as decimal degrees (not reduced to a circle);
// ReadError when it is not a number or, in DMS, when its minutes or
// seconds exceed 59.
double angleDegrees(const RecordPlace& place, std::string_view token, AngleUnit unit, std::string_view what);

// A length token in `unit`, in metres.
double lengthMetres(const RecordPlace& place, std::string_view token, LengthUnit unit, std::string_view what);

// Adds the sentence for each unit to `file.conversions`, once.
void sayConversion(RawFile& file, AngleUnit unit);
void sayConversion(RawFile& file, LengthUnit unit);
void sayOnce(RawFile& file, std::string_view sentence);

// Formats whose sightings name their station on every record: a station other
// than the open set-up's opens a set-up there, said in the log. Returns true
// when it opened one (the caller forgets its backsight then).
bool openSetUpFor(RawFile& file, std::optional<std::size_t>& setUpIndex, std::size_t line,
                  const std::string& station);

// A directional angle brought into [0, 360).
double normalDegrees(double angleDeg);

}  // namespace tessarel::raw
