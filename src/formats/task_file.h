// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The resection task file: tasks of three lines separated by one blank line.
//   mark line       the mark's name, then anything (ignored)
//   reflector line  the reflector's name, horizontal angle (degrees, minutes,
//                   seconds), slope distance, target height, vertical angle
//                   (degrees, minutes, seconds)
//   station line    the new point's name, instrument height, МО (degrees,
//                   minutes, seconds)
// A name is the first word of its line. The normalised layout, in which
// `Oluz_Leica405.dat` is read:
//   mark line       name 8, then "   0  0  0"
//   reflector line  name 8, 4.0 3.0 3.0, S 10.3, hv 8.3, 4.0 3.0 3.0
//   station line    name 8, i 7.3, МО 6.0 3.0 3.0

#include <cstddef>
#include <string>
#include <string_view>

#include "base/line_block.h"
#include "formats/source_lines.h"

namespace tessarel::task_file {

// Every line trimmed of blanks at both ends, in place.
SourceLines trimPass(SourceLines lines);

// The layout pass over trimmed lines without runs of blank lines: appends
// the normalised tasks to `out`, one empty line between two tasks, and
// returns the number of tasks. A line of the wrong shape (an empty mark line,
// a reflector line that is not a name and eight numbers, a station line that
// is not a name and four numbers, a task not followed by a blank line, a
// task cut short by the end of the file) or a token that is not a number is
// a ReadError naming the user's file and its line; `out` then holds the
// lines written before. With `names`, the mark, reflector and station names
// it takes are added there, each with its line, as it goes.
std::size_t layoutPass(const SourceLines& trimmed, const UserFile& file, LineBlock& out,
                       MadeLines* names = nullptr);

// Collapses, trims and lays out the lines of the user's file as the
// normaliser does, throwing at the first line it cannot take, and refuses
// names that the 8-byte cut would merge (name_fields.h).
void checkTasks(const UserFile& file);
// The same for lines taken from the user's file (they keep their numbers).
void checkTasks(const SourceLines& lines, const UserFile& file);

}  // namespace tessarel::task_file
