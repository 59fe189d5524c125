// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// GSI raw data turned into a field-measurement file and a resection task
// file that the normalisers and computations take as they are.
//
// Stations: a set-up block opens a station; the measurements after it are
// its rows, and the first of them (the backsight) is its orientation point,
// kept as a row. Measurements before any set-up form one station named by
// the user. The survey assumes the circle reads zero on the orientation
// point, so every horizontal reading of a station is reduced by the
// backsight's reading (modulo 360°). МО is written 90 00 00: the
// instrument's zenith readings are already index-corrected.
//
// A set-up without station coordinates (84-86) and with exactly two
// sightings is a resection task instead: the mark first, the reflector
// second, the angle between them as the reflector's reading.
//
// Angles are written in degrees, minutes and seconds with the decimals of
// seconds the source resolution needs; lengths with the decimals of their
// unit (at least 3). Readings never round to 60 seconds.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace tessarel::gsi {

struct ImportResult {
  files::Lines fieldLines;  // empty when no station goes to the field file
  files::Lines taskLines;   // empty when there is no resection task
  std::vector<std::string> log;
  std::size_t stations = 0;
  std::size_t rows = 0;
  std::size_t tasks = 0;
};

// Converts the bytes of a GSI file. `fileName` names it in messages;
// `stationName` names the measurements recorded before any set-up: 1 to 8
// printable ASCII characters without blanks, else CommandError. A word,
// block or name the reader cannot take is a ReadError naming the file, the
// line and the word; a file without measurements is a CommandError.
ImportResult importGsi(std::string_view bytes, std::string_view fileName, std::string_view stationName);

}  // namespace tessarel::gsi
