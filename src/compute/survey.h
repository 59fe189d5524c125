// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The tacheometric survey (direct linear-angular intersection) of one
// station: the instrument over a known point, its horizontal circle reading
// 0 on a second known point, and one sighted point per observation row.
// Every formula is evaluated in the order written; the horizontal direction
// of a sighted point uses the 10-digit pi, everything else the full one.

#include "formats/angles.h"
#include "formats/observation.h"
#include "formats/point.h"

namespace tessarel {

// The instrument as it stands over a station.
struct StationSetup {
  Point station;
  double instrumentHeightM = 0;  // i
  double zeroPlaceDeg = 0;       // MO, the vertical-circle reading of the horizon
  Bearing orientation;           // A and Sg, from the station to the orientation point
};

// The orientation of a station: directional angle and distance to the point
// on which the horizontal circle reads 0.
Bearing orient(const Point& station, const Point& orientationPoint);

// What one row gives.
struct SightedPoint {
  double elevationDeg = 0;         // v = MO - vertical reading
  // The cosine and sine of v, as d and H were computed with them.
  double cosElevation = 1;
  double sinElevation = 0;
  double horizontalDistanceM = 0;  // d
  double directionDeg = 0;         // directional angle from the station, below or at 360
  Point point;
  double heightDifferenceM = 0;  // H - H of the station
};

SightedPoint observe(const StationSetup& setup, const Observation& row);

}  // namespace tessarel
