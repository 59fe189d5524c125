// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The single inverse linear-angular resection: the instrument stands on a
// new point, its horizontal circle set to 0 on a known mark, and measures
// the angle, the slope distance and the zenith distance to a known
// reflector. One triangle (mark, reflector, station) gives the station.
// Every formula is evaluated in the order written, with the full pi.

#include <optional>

#include "formats/angles.h"
#include "formats/point.h"
#include "formats/observation.h"

namespace tessarel {

struct ResectedStation {
  Bearing markToReflector;         // A and D
  Bearing reflectorToMark;         // the same side the other way
  // The cosine and sine of the elevation angle nu, as Sh and H were computed
  // with them.
  double cosElevation = 1;
  double sinElevation = 0;
  double horizontalDistanceM = 0;  // Sh, station to reflector
  Point station;
  double heightDifferenceM = 0;  // H of the station minus H of the reflector
};

// The station, or nothing when the measurements make no triangle: mark and
// reflector at the same place, or a reflector farther off the line through
// the mark than the mark-reflector side allows (|Sh sin beta| >= D).
std::optional<ResectedStation> resect(const Point& mark, const Point& reflector, const ResectionMeasurement& m);

}  // namespace tessarel
