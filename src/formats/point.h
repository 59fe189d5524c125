// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A point of known or computed position, a named point as the files list
// it, and an angle as three numbers read from a file.

#include <cstddef>
#include <string>

#include "formats/angles.h"

namespace tessarel {

// Plane coordinates (X north, Y east) and height, in metres.
struct Point {
  double x = 0;
  double y = 0;
  double h = 0;
};

// A point with its name as a file gives it: the catalog, the coordinate
// lists. Readers of the fixed-column files keep the 8-byte name field with
// its padding (lookups compare name fields); the catalog's normaliser keeps
// the bare name.
struct NamedPoint {
  std::string name;
  Point point;
  std::size_t line = 0;  // 1-based line of its name in the file read; 0 when not read from a file
};

// A circle reading or zero place as the file gives it: degrees, minutes and
// seconds, each read as its own number. Written back from these three parts.
struct DmsReading {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;

  double decimalDegrees() const { return DmsToDegrees(degrees, minutes, seconds); }
};

}  // namespace tessarel
