// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A-priori accuracy of the computed points: the instrument's stated
// accuracy carried through the formulas of the survey and of the resection
// to the standard errors mX, mY, mH and the plane error mP of each point.
//
// Every error is a standard deviation in metres (angles in seconds of arc
// where they are stated); the plane errors of a point are kept as a 2 x 2
// covariance so that a point used later as a station passes on its error in
// every direction, not only along X and Y. Errors of different sources are
// taken as independent; catalog points are taken as exact.

#include "formats/point.h"
#include "compute/resection.h"
#include "compute/survey.h"

namespace tessarel {

// The instrument and the set-up, as its maker states them and the surveyor
// judges them. Defaults: a 5" total station measuring 2 mm + 2 ppm.
struct InstrumentAccuracy {
  double angleSec = 5;     // one pointing and reading of a circle, "
  double distanceMm = 2;   // constant part of a distance error, mm
  double distancePpm = 2;  // part proportional to the distance, mm per km
  double centringMm = 2;   // centring of the instrument or a target over its mark, mm (per axis)
  double heightMm = 2;     // measuring the instrument height or the target height, mm
};

// The standard error of a slope distance S (metres): a + b * S, the two parts
// added as the maker states them, not in quadrature (the safer figure).
double distanceErrorM(const InstrumentAccuracy& instrument, double slopeDistanceM);

// The error of a point's position.
struct PointError {
  // Plane covariance, m^2: XX, XY, YY.
  double xx = 0;
  double xy = 0;
  double yy = 0;
  double hh = 0;  // variance of H, m^2

  double mX() const;
  double mY() const;
  double mH() const;
  double mP() const;  // sqrt(mX^2 + mY^2)
};

// The error of a point computed by the survey from one observation row.
// `station` and `orientationPoint` are the errors of the coordinates those
// points have in the computation (zero for catalog points; a computed
// station passes on its own error, so a chain of stations accumulates).
PointError surveyPointError(const StationSetup& setup, const Observation& row, const SightedPoint& result,
                            const PointError& station, const PointError& orientationPoint,
                            const InstrumentAccuracy& instrument);

// The sine and cosine of a station's orientation angle A, which the errors
// of all its rows take: worked out once a station.
struct OrientationTurn {
  double sinA = 0;
  double cosA = 1;
};
OrientationTurn orientationTurn(const StationSetup& setup);
// The same error, with the station's turn given.
PointError surveyPointError(const StationSetup& setup, const OrientationTurn& turn, const Observation& row,
                            const SightedPoint& result, const PointError& station,
                            const PointError& orientationPoint, const InstrumentAccuracy& instrument);

// The error of a resected station (mark and reflector from the catalog,
// `reflector` as the computation used it).
PointError resectedStationError(const Point& reflector, const ResectionMeasurement& m,
                                const ResectedStation& result, const InstrumentAccuracy& instrument);
// The same, given the direction from the reflector to the station as
// DirectionAngle gives it (the triangle's geometry has it already).
PointError resectedStationError(const Bearing& reflectorToStation, const ResectionMeasurement& m,
                                const ResectedStation& result, const InstrumentAccuracy& instrument);

}  // namespace tessarel
