// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/resection_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarel {
namespace {

// The inner angle at `at` between the directions to `p` and to `q`, degrees.
// The angle between two directions from one point, in [0, 180].
double innerAngle(double aDeg, double bDeg) {
  double diff = std::fabs(aDeg - bDeg);
  if (diff > 180) diff = 360 - diff;
  return diff;
}

}  // namespace

ResectionGeometry resectionGeometry(const Point& mark, const Point& reflector, const ResectionMeasurement& m,
                                    const ResectedStation& result) {
  ResectionGeometry g;
  const Point& N = result.station;
  // The six directions between the triangle's corners, both ways of a side
  // from one arctangent; the side from the mark to the reflector is the
  // resection's own.
  const BearingPair toMark = DirectionAnglesBothWays(N.x, N.y, mark.x, mark.y);
  const BearingPair toReflector = DirectionAnglesBothWays(N.x, N.y, reflector.x, reflector.y);
  const Bearing& stationToMark = toMark.there;
  const Bearing& markToStation = toMark.back;
  const Bearing& stationToReflector = toReflector.there;
  const Bearing& reflectorToStation = toReflector.back;
  const Bearing& markToReflector = result.markToReflector;
  const Bearing& reflectorToMark = result.reflectorToMark;
  g.reflectorToStation = reflectorToStation;
  g.atStationDeg = innerAngle(stationToMark.angleDeg, stationToReflector.angleDeg);
  g.atMarkDeg = innerAngle(markToReflector.angleDeg, markToStation.angleDeg);
  g.atReflectorDeg = innerAngle(reflectorToMark.angleDeg, reflectorToStation.angleDeg);
  g.stationToMarkM = stationToMark.distanceM;
  g.stationToReflectorM = result.horizontalDistanceM;
  g.markToReflectorM = markToReflector.distanceM;

  const double longest = std::max({g.stationToMarkM, g.stationToReflectorM, g.markToReflectorM});
  const double shortest = std::min({g.stationToMarkM, g.stationToReflectorM, g.markToReflectorM});
  g.sideRatio = shortest > 0 ? longest / shortest : std::numeric_limits<double>::infinity();
  for (double angle : {g.atStationDeg, g.atMarkDeg, g.atReflectorDeg})
    if (angle < kWeakAngleBelowDeg || angle > kWeakAngleAboveDeg) g.weakAngle = true;
  g.weakRatio = g.sideRatio > kWeakSideRatio;

  // The sine rule's second branch. The circle reading beta, taken as the
  // inner angle at the station, is acute; the known side D is shorter than Sh:
  // then gamma' = 180 - gamma (or -180 - gamma for a negative gamma, beta
  // above 180) also closes a triangle, and the direction from the reflector to
  // the station becomes alpha' = A + gamma' + beta = alpha + 180 - 2 gamma.
  double beta = std::fmod(m.angle.decimalDegrees(), 360.0);
  if (beta < 0) beta += 360;
  const double innerBeta = beta > 180 ? 360 - beta : beta;
  if (innerBeta > 0 && innerBeta < 90 && g.markToReflectorM < g.stationToReflectorM) {
    const double alpha = reflectorToStation.angleDeg;
    const double gamma = std::remainder(alpha - result.markToReflector.angleDeg - beta, 360.0);
    const double second = toRadians(alpha + 180 - 2 * gamma);
    g.secondStation = Point{reflector.x + g.stationToReflectorM * std::cos(second),
                            reflector.y + g.stationToReflectorM * std::sin(second), N.h};
  }
  return g;
}

}  // namespace tessarel
