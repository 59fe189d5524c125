// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The records of a raw file written as the files the program reads: a field
// file, a task file, catalog rows, the codes of the surveyed points, and the
// instrument's own coordinates of them.
//
// Stations: a set-up opens a station; the sightings after it are its rows.
// Sightings before any set-up form one station named by the user. The
// orientation point is the sighting the format marks as the backsight, else
// the first one; it is kept as a row. The survey takes the circle to read
// zero on the orientation point, so every horizontal reading of a station
// is reduced by the backsight's reading (modulo 360°); a backsight read in
// face II only (zenith above 180°) is reduced by its face-I equivalent, its
// reading less 180°. МО is written 90 00 00: the instrument's zenith
// readings are already index-corrected.
//
// Face pairs: a face-II sighting of a point that the same set-up also
// sighted in face I is averaged with it into one row (the face-I row's
// place): Hz = mean of Hz_I and Hz_II − 180°, zenith = mean of z_I and
// 360° − z_II, distances and heights the means. A pair whose faces differ by
// more than 30″ in either angle or 10 mm in distance is listed in the log.
//
// A set-up whose station has no coordinates becomes:
//   - a free-station block (orientation line "*", readings unreduced) when
//     it sights two or more points with distances, or three or more, whose
//     coordinates the file records (a coordinate record or a set-up);
//   - otherwise, with exactly two rows, a resection task: the mark first,
//     the reflector second, the angle between them as the reflector's
//     reading;
//   - otherwise a field block as any other.
// A station name set up again with other coordinates or another
// instrument height is listed in the log; the set-ups stay apart.
//
// Angles are written in degrees, minutes and seconds with the decimals of
// seconds the source resolution needs; lengths with the decimals of their
// unit (at least 3). Readings never round to 60 seconds.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "formats/raw/raw_records.h"

namespace tessarel::raw {

struct ImportResult {
  files::Lines fieldLines;       // empty when no station goes to the field file
  files::Lines taskLines;        // empty when there is no resection task
  files::Lines catalogLines;     // a catalog: header and rows with all three coordinates; empty when none
  files::Lines codeLines;        // "NAME CODE [CONTROL…]", one line per coded point; empty when none
  // A catalog of the instrument's own coordinates of the field file's rows
  // that record them, in row order (a name sighted twice is there twice; a
  // face pair once, with its face-I coordinates).
  files::Lines instrumentLines;
  std::vector<std::string> log;  // what was read and done, in Russian
  std::size_t stations = 0;      // field blocks, free stations among them
  std::size_t freeStations = 0;
  std::size_t rows = 0;  // rows of the field file
  std::size_t tasks = 0;
};

// Writes the records of `file`. `fileName` names it in messages;
// `stationName` names the sightings recorded before any set-up: 1 to 8
// printable ASCII characters without blanks, else CommandError. A file
// without sightings is a CommandError; a sighting whose slope distance
// cannot be had from its horizontal one (zenith 0 or 180°) a ReadError
// naming the file and the line.
ImportResult writeImport(const RawFile& file, std::string_view fileName, std::string_view stationName);

// CommandError when `stationName` is not a name writeImport takes.
void checkStationName(std::string_view stationName);

}  // namespace tessarel::raw
