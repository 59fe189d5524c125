// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/accuracy.h"

#include <cmath>

namespace tessarel {
namespace {

// Seconds of arc to radians.
double secondsToRadians(double seconds) { return toRadians(seconds / 3600); }

// A 2 x 2 matrix acting on a plane error (dX, dY).
struct Matrix2 {
  double a = 0, b = 0;  // first row
  double c = 0, d = 0;  // second row
};

// Adds J C J^T to `out` for a plane covariance C given as (xx, xy, yy).
void addTransformed(PointError& out, const Matrix2& J, double xx, double xy, double yy) {
  // J C
  const double p = J.a * xx + J.b * xy, q = J.a * xy + J.b * yy;
  const double r = J.c * xx + J.d * xy, s = J.c * xy + J.d * yy;
  // (J C) J^T
  out.xx += p * J.a + q * J.b;
  out.xy += p * J.c + q * J.d;
  out.yy += r * J.c + s * J.d;
}

// Adds v v^T sigma^2 to `out`: a single error sigma acting along the vector v.
void addAlong(PointError& out, double vx, double vy, double sigma) {
  const double s2 = sigma * sigma;
  out.xx += vx * vx * s2;
  out.xy += vx * vy * s2;
  out.yy += vy * vy * s2;
}

// The identity plus the outer product w g^T scaled by f: the Jacobian of a
// point moved by its own error and turned with a direction that depends on it.
Matrix2 identityPlus(double f, double wx, double wy, double gx, double gy) {
  return {1 + f * wx * gx, f * wx * gy, f * wy * gx, 1 + f * wy * gy};
}

Matrix2 scaledOuter(double f, double wx, double wy, double gx, double gy) {
  return {f * wx * gx, f * wx * gy, f * wy * gx, f * wy * gy};
}

}  // namespace

double distanceErrorM(const InstrumentAccuracy& instrument, double slopeDistanceM) {
  return (instrument.distanceMm + instrument.distancePpm * std::fabs(slopeDistanceM) / 1000) / 1000;
}

double PointError::mX() const { return std::sqrt(xx); }
double PointError::mY() const { return std::sqrt(yy); }
double PointError::mH() const { return std::sqrt(hh); }
double PointError::mP() const { return std::sqrt(xx + yy); }

// The survey of one row, as the program computes it:
//
//   d = S cos v                       v = MO - Z (one zenith reading)
//   alpha = A + r                     r the circle reading, 0 set on the orientation point
//   X = Xst + d cos alpha             Y = Yst + d sin alpha
//   H = Hst + i - h + S sin v
//
// Differentiating (u = (cos alpha, sin alpha) along the sight, w = (-sin alpha,
// cos alpha) across it, n = (-sin A, cos A) across the orientation line):
//
//   dP = dPst + u dd + d w dalpha
//   dd = cos v dS - S sin v dv
//   dalpha = dA + dr,   dA = n . (dPor - dPst) / Sg
//
// so that
//
//   dP = (I - (d/Sg) w n^T) dPst + (d/Sg) w n^T dPor + u dd + d w dr.
//
// The sources and their standard errors:
//   dPst   the station's own error (a computed station) plus the centring of
//          the instrument over it, mc on each axis: a displaced instrument is
//          the same to the formulas as a displaced station;
//   dPor   the orientation point's own error plus the centring of the target
//          over it;
//   dr     two pointings, on the point and on the orientation: m_r = ma * sqrt 2;
//   dS     a + b S;   dv   one zenith reading, ma.
// The plane covariance is the sum J C J^T over the sources. The height:
//
//   mH^2 = mHst^2 + mi^2 + mh^2 + (sin v mS)^2 + (S cos v ma)^2
//
// with the instrument height and the target height each measured to mh.
// The errors of a computed station and of a computed orientation point are
// added as if independent (their correlation through a common station is
// not carried).
OrientationTurn orientationTurn(const StationSetup& setup) {
  const double A = toRadians(setup.orientation.angleDeg);
  return {std::sin(A), std::cos(A)};
}

PointError surveyPointError(const StationSetup& setup, const Observation& row, const SightedPoint& result,
                            const PointError& station, const PointError& orientationPoint,
                            const InstrumentAccuracy& instrument) {
  return surveyPointError(setup, orientationTurn(setup), row, result, station, orientationPoint, instrument);
}

PointError surveyPointError(const StationSetup& setup, const OrientationTurn& turn, const Observation& row,
                            const SightedPoint& result, const PointError& station,
                            const PointError& orientationPoint, const InstrumentAccuracy& instrument) {
  const double ma = secondsToRadians(instrument.angleSec);
  const double mc = instrument.centringMm / 1000;
  const double mh = instrument.heightMm / 1000;
  const double S = row.slopeDistanceM;
  const double mS = distanceErrorM(instrument, S);
  // v, whose cosine and sine the survey took.
  const double cosV = result.cosElevation, sinV = result.sinElevation;
  const double d = result.horizontalDistanceM;
  const double alpha = toRadians(result.directionDeg);
  const double ux = std::cos(alpha), uy = std::sin(alpha);
  const double wx = -uy, wy = ux;
  const double Sg = setup.orientation.distanceM;
  const double nx = -turn.sinA, ny = turn.cosA;
  const double f = Sg > 0 ? d / Sg : 0;  // an orientation on the station itself turns nothing

  PointError e;
  const double c2 = mc * mc;
  addTransformed(e, identityPlus(-f, wx, wy, nx, ny), station.xx + c2, station.xy, station.yy + c2);
  addTransformed(e, scaledOuter(f, wx, wy, nx, ny), orientationPoint.xx + c2, orientationPoint.xy,
                 orientationPoint.yy + c2);
  const double md = std::hypot(cosV * mS, S * sinV * ma);
  addAlong(e, ux, uy, md);
  addAlong(e, d * wx, d * wy, ma * std::sqrt(2.0));

  const double fromS = sinV * mS, fromV = S * cosV * ma;
  e.hh = station.hh + 2 * mh * mh + fromS * fromS + fromV * fromV;
  return e;
}

// The resection, as the program computes it (N the station, R the reflector,
// M the mark, A and D from the mark to the reflector, beta the circle reading
// on the reflector with 0 set on the mark, gamma the angle at the mark):
//
//   Sh = S cos nu                     nu = MO - Z
//   sin gamma = Sh sin beta / D
//   alpha = A + gamma + beta          from the reflector to the station
//   X = XR + Sh cos alpha             Y = YR + Sh sin alpha
//   H = hv + HR - i - S sin nu
//
// Differentiating, with u, w along and across the line R-N, e = (cos A, sin A)
// and n = (-sin A, cos A) along and across the line M-R:
//
//   dN = dR + u dSh + Sh w dalpha
//   dalpha = dA + dgamma + dbeta
//   dA = n . (dR - dM) / D            dD = e . (dR - dM)
//   cos gamma dgamma = (sin beta dSh + Sh cos beta dbeta - sin gamma dD) / D
//
// With k = 1 / (D cos gamma) and g = n / D - k sin gamma e:
//
//   dN = (I + Sh w g^T) dR - Sh w g^T dM + (u + Sh k sin beta w) dSh
//        + Sh (1 + k Sh cos beta) w dbeta
//
// Sources: dR and dM the centring of the targets over reflector and mark (mc
// on each axis); dSh = cos nu dS - S sin nu dnu; dbeta two pointings, ma sqrt 2;
// the centring of the instrument over the station, mc on each axis, added as
// it stands. k grows without bound as cos gamma goes to 0: near the case of
// two coinciding solutions the station is not determined. The height:
//
//   mH^2 = mhv^2 + mi^2 + (sin nu mS)^2 + (S cos nu ma)^2
PointError resectedStationError(const Point& reflector, const ResectionMeasurement& m,
                                const ResectedStation& result, const InstrumentAccuracy& instrument) {
  return resectedStationError(DirectionAngle(reflector.x, reflector.y, result.station.x, result.station.y), m,
                              result, instrument);
}

PointError resectedStationError(const Bearing& reflectorToStation, const ResectionMeasurement& m,
                                const ResectedStation& result, const InstrumentAccuracy& instrument) {
  const double ma = secondsToRadians(instrument.angleSec);
  const double mc = instrument.centringMm / 1000;
  const double mh = instrument.heightMm / 1000;
  const double S = m.slopeDistanceM;
  const double mS = distanceErrorM(instrument, S);
  // nu = MO - Z, whose cosine and sine the resection took.
  const double cosNu = result.cosElevation, sinNu = result.sinElevation;
  const double Sh = result.horizontalDistanceM;
  const double A = toRadians(result.markToReflector.angleDeg);
  const double D = result.markToReflector.distanceM;
  const double beta = toRadians(m.angle.decimalDegrees());
  // The direction from the reflector to the station as computed, and gamma
  // as the computation took it: what is left of alpha after A and beta.
  const double alpha = toRadians(reflectorToStation.angleDeg);
  const double gamma = std::remainder(alpha - A - beta, 2 * kPi);
  const double ux = std::cos(alpha), uy = std::sin(alpha);
  const double wx = -uy, wy = ux;
  const double ex = std::cos(A), ey = std::sin(A);
  const double nx = -ey, ny = ex;
  const double k = 1 / (D * std::cos(gamma));
  const double gx = nx / D - k * std::sin(gamma) * ex, gy = ny / D - k * std::sin(gamma) * ey;

  PointError e;
  const double c2 = mc * mc;
  addTransformed(e, identityPlus(Sh, wx, wy, gx, gy), c2, 0, c2);  // the reflector's target
  addTransformed(e, scaledOuter(-Sh, wx, wy, gx, gy), c2, 0, c2);  // the mark's target
  e.xx += c2;                                                      // the instrument
  e.yy += c2;
  const double mSh = std::hypot(cosNu * mS, S * sinNu * ma);
  const double across = Sh * k * std::sin(beta);
  addAlong(e, ux + across * wx, uy + across * wy, mSh);
  const double turn = Sh * (1 + k * Sh * std::cos(beta));
  addAlong(e, turn * wx, turn * wy, ma * std::sqrt(2.0));

  const double fromNu = sinNu * mS, fromZ = S * cosNu * ma;
  e.hh = 2 * mh * mh + fromNu * fromNu + fromZ * fromZ;
  return e;
}

}  // namespace tessarel
