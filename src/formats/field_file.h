// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The field-measurement file: station blocks separated by blank lines. A
// block is the station name; the instrument height and the zero place МО
// (degrees, minutes, seconds); the orientation point's name; then rows of a
// point name, ГУ (degrees, minutes, seconds), slope distance, target height
// and ВУ (degrees, minutes, seconds).
//
// The normalised working copy `Tah_Leica405.dat`, read by column:
//   station line 1   name 8
//   station line 2   height 6.3, МО degrees 7.0, minutes 3.0, seconds 3.0
//   station line 3   orientation name 8
//   row              name 8, ГУ 4.0 3.0 3.0, slope 10.3, target 8.3, ВУ 4.0 3.0 3.0
// with one empty line before every block after the first (also when the
// block before has no rows).

#include <cstddef>
#include <string_view>

#include "base/line_block.h"
#include "formats/source_lines.h"

namespace tessarel::field_file {

// The line that marks the start of a station block in the scratch file.
inline constexpr std::string_view kStationMarker = "55555";

// The marking pass over the tidied lines: a marker and the first station's
// name (cut to 8 bytes) for line 1; line 2 with its words reversed; line 3
// as it is; then a marker for every blank line and every other line with its
// words reversed, so that a row reads ВУ seconds first and its name last.
// Every line is trimmed.
MadeLines markingPass(const SourceLines& tidied);

struct Counts {
  std::size_t stations = 0;
  std::size_t points = 0;
};

// The layout pass: appends the normalised lines to `out` and counts the
// station blocks and rows. A line of the wrong shape (a station line 2 that
// is not four numbers, a row that is not a name and eight numbers, a missing
// or empty name line) or a token that is not a number is a ReadError naming
// the user's file and its line; `out` then holds the lines written before.
Counts layoutPass(const MadeLines& marked, const UserFile& file, LineBlock& out);

// The station, orientation and point names of a marked file that the layout
// pass has taken, as the user's file holds them (before any cut), each with
// its line.
MadeLines namesOf(const MadeLines& marked, const UserFile& file);

}  // namespace tessarel::field_file
