// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/survey.h"

#include <cmath>

namespace tessarel {

Bearing orient(const Point& station, const Point& orientationPoint) {
  return DirectionAngle(station.x, station.y, orientationPoint.x, orientationPoint.y);
}

SightedPoint observe(const StationSetup& setup, const Observation& row) {
  SightedPoint p;
  const double S = row.slopeDistanceM;
  p.elevationDeg = setup.zeroPlaceDeg - row.vertical.decimalDegrees();
  p.cosElevation = std::cos(toRadians(p.elevationDeg));
  p.sinElevation = std::sin(toRadians(p.elevationDeg));
  p.horizontalDistanceM = S * p.cosElevation;
  p.point.h = (setup.instrumentHeightM + setup.station.h - row.targetHeightM) + S * p.sinElevation;

  // The circle reading turned by the orientation; the degrees are added to A
  // before the minutes and seconds join them.
  const DmsReading& hz = row.horizontal;
  double alpha = (hz.seconds / 60 + hz.minutes) / 60 + (hz.degrees + setup.orientation.angleDeg);
  if (alpha > 360) alpha -= 360;  // once; exactly 360 stays
  p.directionDeg = alpha;

  const double alphaRad = toRadians(alpha, kPiSurveyDirection);
  p.point.x = p.horizontalDistanceM * std::cos(alphaRad) + setup.station.x;
  p.point.y = p.horizontalDistanceM * std::sin(alphaRad) + setup.station.y;
  p.heightDifferenceM = p.point.h - setup.station.h;
  return p;
}

}  // namespace tessarel
