// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/resection.h"

#include <cmath>

namespace tessarel {

std::optional<ResectedStation> resect(const Point& mark, const Point& reflector, const ResectionMeasurement& m) {
  ResectedStation r;
  const BearingPair side = DirectionAnglesBothWays(mark.x, mark.y, reflector.x, reflector.y);
  r.markToReflector = side.there;
  r.reflectorToMark = side.back;
  const double A = r.markToReflector.angleDeg;
  const double D = r.markToReflector.distanceM;

  const double S = m.slopeDistanceM;
  const double nu = m.zeroPlace.decimalDegrees() - m.zenith.decimalDegrees();  // elevation angle
  r.cosElevation = std::cos(toRadians(nu));
  r.sinElevation = std::sin(toRadians(nu));
  r.horizontalDistanceM = S * r.cosElevation;
  r.station.h = (m.targetHeightM + reflector.h - m.instrumentHeightM) - S * r.sinElevation;

  // Sine theorem: beta at the station faces D, gamma at the mark faces Sh.
  const double beta = m.angle.decimalDegrees();
  const double q = r.horizontalDistanceM * std::sin(toRadians(beta)) / D;
  if (!(D > 0) || !std::isfinite(D) || !(std::fabs(q) < 1)) return std::nullopt;  // also q NaN
  const double gamma = toDegrees(std::atan(q / std::sqrt(1 - q * q)));            // principal value, (-90, 90)

  const double alpha = A + gamma + beta;  // from the reflector to the station
  r.station.x = reflector.x + r.horizontalDistanceM * std::cos(toRadians(alpha));
  r.station.y = reflector.y + r.horizontalDistanceM * std::sin(toRadians(alpha));
  r.heightDifferenceM = r.station.h - reflector.h;

  // Coordinates beyond the range of doubles have no place in a file.
  if (!std::isfinite(r.station.x) || !std::isfinite(r.station.y) || !std::isfinite(r.station.h) ||
      !std::isfinite(r.heightDifferenceM))
    return std::nullopt;
  return r;
}

}  // namespace tessarel
