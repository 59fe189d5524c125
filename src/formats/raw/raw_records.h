// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The raw data of a total station as every reader gives it, whatever the
// instrument's format: set-ups, sightings, coordinate records and notes, in
// the order of the file. Units are converted by the reader: angles in
// decimal degrees, lengths in metres. Coordinates: X north, Y east, H
// height. A reader says each conversion it made once, in `conversions`.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessarel::raw {

// Which circle position a reading was taken in. Unknown when the format does
// not record it (the zenith reading then tells: above 180° is face II).
enum class Face { unknown, left, right };

// A station set-up: the instrument stands over `station`.
struct SetUp {
  std::size_t line = 0;  // line of the file, from 1
  std::string station;
  std::optional<double> instrumentHeightM;
  std::optional<double> northX, eastY, heightH;  // the station's coordinates when recorded
  // The circle orientation recorded with the set-up: the directional angle
  // the horizontal circle's zero points to, when the format records one.
  std::optional<double> orientationDeg;
  // The backsight the set-up was oriented on and the circle reading set on
  // it then, when the format records them (the instrument computes its
  // coordinates with that orientation, not with a later sighting's).
  std::string backsightPoint;
  std::optional<double> backsightCircleDeg;
  int backsightCircleSecondsDecimals = 1;
  std::string code;
  // The decimals of metres the instrument height was recorded with.
  int instrumentHeightDecimals = 3;
  bool hasCoordinates() const { return northX.has_value() && eastY.has_value(); }
};

// A sighting from the last set-up.
struct Sighting {
  std::size_t line = 0;
  std::string point;
  double horizontalDeg = 0;               // horizontal circle reading
  std::optional<double> zenithDeg;        // zenith-distance reading
  std::optional<double> slopeDistanceM;   // slope distance
  std::optional<double> horizontalDistanceM;  // when only the horizontal one is recorded
  std::optional<double> targetHeightM;
  Face face = Face::unknown;
  bool backsight = false;  // the format marks this sighting as the backsight
  std::string code;
  std::vector<std::string> controls;  // line controls recorded with the code
  // The instrument's own coordinates of the sighted point, when recorded.
  std::optional<double> northX, eastY, heightH;
  // An instrument height recorded with the sighting rather than the set-up.
  std::optional<double> instrumentHeightM;
  // The resolution the instrument recorded, kept by the writers: decimals of
  // seconds of the two readings, decimals of metres of the lengths.
  int horizontalSecondsDecimals = 1, zenithSecondsDecimals = 1;
  int distanceDecimals = 3, targetHeightDecimals = 3, instrumentHeightDecimals = 3;
};

// Coordinates of a point typed into or computed by the instrument.
struct CoordinateRecord {
  std::size_t line = 0;
  std::string point;
  std::optional<double> northX, eastY, heightH;
  std::string code;
};

struct Note {
  std::size_t line = 0;
  std::string text;
};

using Record = std::variant<SetUp, Sighting, CoordinateRecord, Note>;

struct RawFile {
  std::string format;                    // the reader's name, e.g. "GSI-16"
  std::vector<Record> records;           // in file order
  std::vector<std::string> conversions;  // each unit conversion made, said once
  std::vector<std::string> log;          // anything else the reader wants said
};

}  // namespace tessarel::raw
