// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Adding a resection task from the entry fields and deleting the tasks of a
// new point. The add command appends the task in a loose layout that the
// task-file normaliser then lays out:
//   mark line       the mark's name right-aligned in 8, then "    0 0 0"
//   reflector line  the reflector text as entered, trimmed
//   station line    the new point's name in 8, instrument height 10.3, the
//                   zero place ("90 00 06") right-aligned in 10

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "formats/source_lines.h"

namespace tessarel::task_editing {

std::string markLine(std::string_view mark);
std::string stationLine(std::string_view name, double instrumentHeightM, std::string_view zeroPlace);

// The zero place of the masked field ("90-00-06") as three blank-separated
// pairs ("90 00 06"); nothing when one of the six places holds no digit.
std::optional<std::string> zeroPlaceText(std::string_view masked);

// True for a reflector text the normaliser can read: a name and eight
// numbers with a point as the decimal separator.
bool isReflectorText(std::string_view text);

// The lines of a task file without the tasks whose station line names `key`
// (its first 8 bytes, trimmed), with one empty line between the tasks kept;
// they keep their numbers in the user's file. The file must hold tasks of
// three lines separated by one blank line (blank lines may follow the last
// task); anything else would be grouped wrongly and lose lines, so it is a
// ReadError naming the user's file and the line.
SourceLines withoutTasksOf(const UserFile& file, std::string_view key);

}  // namespace tessarel::task_editing
