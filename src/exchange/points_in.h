// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Coordinates read in from other programs and instruments, for a catalog:
// a CSV or text file (semicolon, comma or blank separated, an optional
// header line, the column order chosen by the user), the coordinate records
// of a raw format the import reads (GSI words 11, 81, 82, 83; SDR33 08
// records; Nikon, Topcon, Geodimeter, M5 and RW5 coordinates: the raw
// registry's readers) or the CgPoints of a LandXML file. The format is known
// by the content. Coordinates are metres: X north, Y east, H height.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/point.h"

namespace tessarel::exchange {

// The order of the two plane coordinates in the columns of a CSV file.
enum class ColumnOrder {
  NorthEast,  // NEZ: name, north (X), east (Y), height
  EastNorth,  // ENZ: name, east (Y), north (X), height
};

enum class PointsSource { Csv, Raw, LandXml };

struct PointsIn {
  PointsSource source = PointsSource::Csv;
  std::vector<NamedPoint> points;  // names as bytes of the file (UTF-8 for LandXML); line of each
  bool header = false;             // a CSV header line was passed over
  char separator = 0;              // the CSV separator: ';', ',' or ' ' (blanks and tabs)
  std::string format{};            // Raw: the format's name in the raw registry ("GSI", "SDR33"…)
};

// Reads the points of `bytes`. CSV rows are name, two coordinates in
// `order`, the height, and anything after (a code) is passed over; blank
// lines are skipped; a first line whose coordinates are not numbers is a
// header. A file that exactly one raw format's detector accepts is read by
// that format's reader, and its coordinate records are the points. Throws
// ReadError naming `fileName` and the line (the row, the record or the
// CgPoint) that cannot be read: a row of fewer than four fields or whose
// coordinates are not numbers, a coordinate record without its north, east
// or height (GSI: without 81, 82 or 83), a CgPoint without three
// coordinates, or what the raw reader cannot read.
PointsIn readPointsIn(std::string_view bytes, std::string_view fileName, ColumnOrder order);

// Takes out of `in` the points whose name came before at the same position
// (within 1 mm in plan and height, as a raw file that repeats a coordinate
// record gives them) and returns those names, each once, in the order met.
// A name that comes again at another position stays, for catalogOf to refuse.
std::vector<std::string> dropRepeatsAtTheSamePosition(PointsIn& in);

// The catalog of the points: the header "     N" and a normalised row a
// point, Windows-1251, CR LF, as the catalog's normaliser writes them.
// Throws CommandError naming `fileName` and the line of a point whose name
// the catalog cannot keep as it is: empty, with a blank, longer than the
// 8-byte name field (the catalog would cut it), not in Windows-1251, or the
// same as the name of another point.
std::string catalogOf(const PointsIn& in, std::string_view fileName);

}  // namespace tessarel::exchange
