// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Control shots of the survey: a row whose point is already known (from the
// catalog, or computed before from the same or another station) checks the
// station, its orientation and the measurement. The misclosures are the
// computed values minus the known ones.

#include "formats/point.h"
#include "compute/survey.h"

namespace tessarel {

struct ControlShot {
  double dX = 0, dY = 0, dH = 0;  // computed minus known, metres
  double planeM = 0;              // sqrt(dX^2 + dY^2)
  // The direction to the known point from the station minus the measured
  // direction (A plus the circle reading), seconds, in (-648000, 648000]:
  // for a point of the catalog this is the misclosure of the orientation.
  double directionSec = 0;
  // The horizontal distance to the known point minus the measured one, metres.
  double distanceM = 0;
};

// The shot of a row (`result` as observe() gave it) on a point known as `known`.
ControlShot controlShot(const StationSetup& setup, const SightedPoint& result, const Point& known);

// Whether a shot stays within the tolerances (metres), the limits included.
bool withinTolerance(const ControlShot& shot, double planeToleranceM, double heightToleranceM);

}  // namespace tessarel
