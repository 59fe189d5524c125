// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/angles.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace tessarel {
namespace {

// Fraction with the sign of x: x - trunc(x).
double frac(double x) { return x - std::trunc(x); }

}  // namespace

double DmsToDegrees(double degrees, double minutes, double seconds) {
  return (seconds / 60 + minutes) / 60 + degrees;
}

namespace {

// The directional angle of the differences dX, dY, given the arctangent of
// dY / dX in degrees (used only when both differ from zero): no difference
// in Y gives 0 or 180, none in X 90 or 270, and the arctangent is turned
// into its quadrant.
double quadrantAngle(double dX, double dY, double atanDeg) {
  if (dY == 0) return dX < 0 ? 180 : 0;
  if (dX == 0) return dY > 0 ? 90 : 270;
  if (dX < 0) return atanDeg + 180;
  if (dY < 0) return atanDeg + 360;
  return atanDeg;
}

// The arctangent of dY / dX in degrees, where quadrantAngle needs it.
double atanDegOf(double dX, double dY) { return dY == 0 || dX == 0 ? 0 : toDegrees(std::atan(dY / dX)); }

// The parts of a split magnitude given the angle's sign; zero parts stay
// unsigned zeros.
Dms withSign(Dms dms, double sign) {
  if (dms.degrees != 0) dms.degrees *= sign;
  if (dms.minutes != 0) dms.minutes *= sign;
  if (dms.seconds != 0) dms.seconds *= sign;
  return dms;
}

}  // namespace

Bearing DirectionAngle(double x1, double y1, double x2, double y2) {
  const double dX = x2 - x1;
  const double dY = y2 - y1;
  Bearing b;
  b.distanceM = std::sqrt(dY * dY + dX * dX);
  b.angleDeg = quadrantAngle(dX, dY, atanDegOf(dX, dY));
  return b;
}

BearingPair DirectionAnglesBothWays(double x1, double y1, double x2, double y2) {
  const double dX = x2 - x1;
  const double dY = y2 - y1;
  const double atanDeg = atanDegOf(dX, dY);
  BearingPair p;
  p.there.distanceM = std::sqrt(dY * dY + dX * dX);
  p.there.angleDeg = quadrantAngle(dX, dY, atanDeg);
  p.back.distanceM = p.there.distanceM;
  p.back.angleDeg = quadrantAngle(-dX, -dY, atanDeg);
  return p;
}

Dms DegreesToDms(double angleDeg) {
  Dms dms;
  dms.degrees = angleDeg - frac(angleDeg);
  const double minutes = frac(angleDeg) * 60;
  dms.minutes = minutes - frac(minutes);
  dms.seconds = frac(minutes) * 60;
  // A part that comes out zero is written as an unsigned 0.
  if (dms.degrees == 0) dms.degrees = 0;
  if (dms.minutes == 0) dms.minutes = 0;
  if (dms.seconds == 0) dms.seconds = 0;
  return dms;
}

Dms DegreesToDmsRoundedInFloatingPoint(double angleDeg, int secondsDecimals) {
  double scale = 1;
  for (int i = 0; i < secondsDecimals; ++i) scale *= 10;
  const double units = std::round(std::fabs(angleDeg) * 3600 * scale);
  const double perMinute = 60 * scale;
  const double perDegree = 3600 * scale;
  const double sign = angleDeg < 0 ? -1 : 1;
  Dms dms;
  dms.degrees = std::floor(units / perDegree);
  const double rest = units - dms.degrees * perDegree;
  dms.minutes = std::floor(rest / perMinute);
  dms.seconds = (rest - dms.minutes * perMinute) / scale;
  return withSign(dms, sign);
}

namespace {

// Whole seconds split by integer division, for an angle of fewer than 2^53
// seconds. It gives what the floating-point split gives: for integers u and
// p below 2^53 the quotient u / p, rounded to a double, stays below the next
// integer (its rounding error is under half an ulp, under 1 / p, and a
// quotient that is not whole lies at least 1 / p below the next integer), so
// its floor is u div p, and the rests are exact either way.
std::optional<Dms> wholeSecondsByIntegers(double angleDeg) {
  const double units = std::round(std::fabs(angleDeg) * 3600);
  if (!(units < 0x1p53)) return std::nullopt;  // also NaN
  const auto u = static_cast<std::uint64_t>(units);
  const double sign = angleDeg < 0 ? -1 : 1;
  Dms dms;
  dms.degrees = static_cast<double>(u / 3600);
  dms.minutes = static_cast<double>(u % 3600 / 60);
  dms.seconds = static_cast<double>(u % 60);
  return withSign(dms, sign);
}

}  // namespace

Dms DegreesToDmsRounded(double angleDeg, int secondsDecimals) {
  if (secondsDecimals == 0)
    if (const std::optional<Dms> dms = wholeSecondsByIntegers(angleDeg)) return *dms;
  return DegreesToDmsRoundedInFloatingPoint(angleDeg, secondsDecimals);
}

}  // namespace tessarel
