// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Angles and plane directions as the surveyor reads and writes them.
//
// Convention: X is the north axis, Y the east axis; a directional angle is
// measured in degrees clockwise from +X towards +Y and lies in [0, 360).
// All angle arithmetic is in decimal degrees; radians appear only as the
// arguments of sine, cosine and arctangent. Every formula is evaluated in
// the order written here, so printed figures agree to the last digit.

namespace tessarel {

// Full double-precision pi, used for every conversion but one.
inline constexpr double kPi = 3.14159265358979323846;
// The 10-digit constant of the survey's horizontal direction (X and Y of a
// surveyed point). Kept apart from kPi on purpose: the survey's coordinates
// are defined with it.
inline constexpr double kPiSurveyDirection = 3.1415926535;

// Degrees, minutes, seconds (each with its own sign) to decimal degrees:
// (s / 60 + m) / 60 + d.
double DmsToDegrees(double degrees, double minutes, double seconds);

// Radians of an angle in degrees: degrees * pi / 180, with the given pi.
inline double toRadians(double degrees, double pi = kPi) { return degrees * pi / 180; }
// Degrees of an angle in radians: radians * 180 / pi.
inline double toDegrees(double radians) { return radians * 180 / kPi; }

struct Bearing {
  double angleDeg = 0;   // directional angle, [0, 360)
  double distanceM = 0;  // horizontal distance
};

// Directional angle and distance from point 1 to point 2. Comparisons with
// zero are exact: no difference in Y gives 0 (also for two equal points) or
// 180; no difference in X gives 90 or 270.
Bearing DirectionAngle(double x1, double y1, double x2, double y2);

// The directional angles from point 1 to point 2 and back, with one
// arctangent: the differences from 2 to 1 are those from 1 to 2 negated
// (exactly, zeros included as far as the comparisons go), so their quotient
// and its arctangent are the same and only the quadrant differs. Both are
// bit for bit what DirectionAngle gives for each way.
struct BearingPair {
  Bearing there;  // from 1 to 2
  Bearing back;   // from 2 to 1
};
BearingPair DirectionAnglesBothWays(double x1, double y1, double x2, double y2);

// An angle split for display: whole degrees and whole minutes, cut towards
// zero, and seconds with their fraction (rounded only when written, so they
// may print as 60: there is no carry). All three carry the sign of the angle;
// a part that comes out zero is an unsigned zero.
struct Dms {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
};
Dms DegreesToDms(double angleDeg);

// An angle split for writing with `secondsDecimals` decimals of seconds
// (0 to 6): rounded to that resolution first, halves away from zero, then
// split with carry, so the seconds never read 60 (29.999999° to 2 decimals
// is 30 0 0). All three parts carry the sign of the angle; a part that
// comes out zero is an unsigned zero.
Dms DegreesToDmsRounded(double angleDeg, int secondsDecimals);
// The same split worked out in floating point throughout: the plain way,
// which DegreesToDmsRounded's integer path for whole seconds is tested
// against.
Dms DegreesToDmsRoundedInFloatingPoint(double angleDeg, int secondsDecimals);

}  // namespace tessarel
