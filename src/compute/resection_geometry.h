// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The geometry of a resection triangle (mark M, reflector R, new station N):
// its angles, a warning when it is weak, and the second station that fits
// the same measurements when the triangle is ambiguous.
//
// The resection solves the triangle by the sine rule from the angle beta at
// the station, the side D = M-R opposite it and the side Sh = N-R. When beta
// is acute and D < Sh, the angle at the mark may be gamma or 180 - gamma:
// two stations, on two different sides of the mark, see M and R under beta at
// the distance Sh from R. The computation takes the first; the second is given
// here so that the surveyor can tell which one stood in the field.

#include <optional>

#include "formats/point.h"
#include "compute/resection.h"

namespace tessarel {

// Thresholds of a weak triangle.
inline constexpr double kWeakAngleBelowDeg = 15;
inline constexpr double kWeakAngleAboveDeg = 165;
inline constexpr double kWeakSideRatio = 10;  // longest side over shortest

struct ResectionGeometry {
  // The inner angles of the triangle, degrees (they add up to 180).
  double atStationDeg = 0;
  double atMarkDeg = 0;
  double atReflectorDeg = 0;
  // Its sides, metres: station-mark, station-reflector (Sh), mark-reflector (D).
  double stationToMarkM = 0;
  double stationToReflectorM = 0;
  double markToReflectorM = 0;
  double sideRatio = 0;  // longest side over shortest (infinity for a side of 0)
  // The direction from the reflector to the station, which the station's
  // error takes too.
  Bearing reflectorToStation;

  bool weakAngle = false;  // an angle under 15 or over 165 degrees
  bool weakRatio = false;  // sides in a ratio worse than 1:10
  bool weak() const { return weakAngle || weakRatio; }

  // The other station of an ambiguous triangle (its H is that of the first).
  std::optional<Point> secondStation;
};

// The geometry of a computed task; `result` is what resect() gave for it.
ResectionGeometry resectionGeometry(const Point& mark, const Point& reflector, const ResectionMeasurement& m,
                                    const ResectedStation& result);

}  // namespace tessarel
