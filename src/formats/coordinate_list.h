// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The coordinate lists Taheo and Oluz: a count line (width 10), then one
// record per point: name field (8), X (14), Y (14), H (10), 3 decimals each.
// "HelenJKT    593463.265   2325001.351   217.320"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/fields.h"
#include "formats/point.h"
#include "formats/text_reader.h"

namespace tessarel {

// Bytes of a record without its line end.
inline constexpr std::size_t kRecordBytes = 8 + 14 + 14 + 10;

std::string countLine(std::size_t count);
std::string pointRecord(std::string_view nameField, const Point& point);
// The same record made in `row` (cleared first), for a pass that writes many.
Row& pointRecord(Row& row, std::string_view nameField, const Point& point);

// The point as a record gives it back when read: each value rounded to the
// 3 decimals it is written with.
Point asRecorded(const Point& point);

// Reads one record where `reader` stands, to the end of its line: name field
// (8 bytes with its padding), X, Y and H, numbers that may run on over line
// ends. The catalog copy ob.cat holds its records in the same layout.
// ReadError (naming the file and line) when a number does not read.
NamedPoint readPointRecord(TextReader& reader);

// Reads a coordinate list as the computations read their files: after the
// count line, records of a name field (8 bytes with its padding), X, Y and H
// in metres, each to the end of its line; numbers may run on over line ends.
// A point's `line` is the line of its record's name field.
// The survey's list Taheo holds a placeholder record "     jkt" 555 555 555
// in front of the surveyed points (it is returned like any record).
// FileError when the file cannot be opened, ReadError (naming the file and
// line) at a record that does not read.
std::vector<NamedPoint> readCoordinateList(const std::string& fileName);

}  // namespace tessarel
