// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/resection_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarel {
namespace {

// The inner angle at `at` between the directions to `p` and to `q`, degrees.
double innerAngle(const Point& at, const Point& p, const Point& q) {
  const double a = DirectionAngle(at.x, at.y, p.x, p.y).angleDeg;
  const double b = DirectionAngle(at.x, at.y, q.x, q.y).angleDeg;
  double diff = std::fabs(a - b);
  if (diff > 180) diff = 360 - diff;
  return diff;
}

}  // namespace

ResectionGeometry resectionGeometry(const Point& mark, const Point& reflector, const ResectionMeasurement& m,
                                    const ResectedStation& result) {
  ResectionGeometry g;
  const Point& N = result.station;
  g.atStationDeg = innerAngle(N, mark, reflector);
  g.atMarkDeg = innerAngle(mark, reflector, N);
  g.atReflectorDeg = innerAngle(reflector, mark, N);
  g.stationToMarkM = DirectionAngle(N.x, N.y, mark.x, mark.y).distanceM;
  g.stationToReflectorM = result.horizontalDistanceM;
  g.markToReflectorM = result.markToReflector.distanceM;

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
    const double alpha = DirectionAngle(reflector.x, reflector.y, N.x, N.y).angleDeg;
    const double gamma = std::remainder(alpha - result.markToReflector.angleDeg - beta, 360.0);
    const double second = toRadians(alpha + 180 - 2 * gamma);
    g.secondStation = Point{reflector.x + g.stationToReflectorM * std::cos(second),
                            reflector.y + g.stationToReflectorM * std::sin(second), N.h};
  }
  return g;
}

}  // namespace tessarel
