// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/control_shots.h"

#include <cmath>

namespace tessarel {

ControlShot controlShot(const StationSetup& setup, const SightedPoint& result, const Point& known) {
  ControlShot shot;
  shot.dX = result.point.x - known.x;
  shot.dY = result.point.y - known.y;
  shot.dH = result.point.h - known.h;
  shot.planeM = std::hypot(shot.dX, shot.dY);
  const Bearing toKnown = orient(setup.station, known);
  shot.directionSec = std::remainder(toKnown.angleDeg - result.directionDeg, 360.0) * 3600;
  shot.distanceM = toKnown.distanceM - result.horizontalDistanceM;
  return shot;
}

bool withinTolerance(const ControlShot& shot, double planeToleranceM, double heightToleranceM) {
  return shot.planeM <= planeToleranceM && std::fabs(shot.dH) <= heightToleranceM;
}

}  // namespace tessarel
