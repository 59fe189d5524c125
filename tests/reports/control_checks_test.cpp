// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The checks behind the control report: the geometry of hand-built
// resection triangles, and the a-priori errors against a Monte-Carlo
// simulation that perturbs the measurements and recomputes with the
// program's own survey and resection functions.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "compute/resection.h"
#include "compute/survey.h"
#include "base/cp1251.h"
#include "compute/accuracy.h"
#include "reports/control_settings.h"
#include "reports/control_shots.h"
#include "compute/resection_geometry.h"

namespace tessarel {
namespace {

// A reading of whole degrees, minutes and seconds of an angle in [0, 360).
DmsReading reading(double degrees) {
  DmsReading r;
  r.degrees = std::floor(degrees);
  const double minutes = (degrees - r.degrees) * 60;
  r.minutes = std::floor(minutes);
  r.seconds = (minutes - r.minutes) * 60;
  return r;
}

// The clockwise angle at `at` from the direction to `from` to the direction to `to`.
double clockwiseAngle(const Point& at, const Point& from, const Point& to) {
  double a = DirectionAngle(at.x, at.y, to.x, to.y).angleDeg - DirectionAngle(at.x, at.y, from.x, from.y).angleDeg;
  if (a < 0) a += 360;
  return a;
}

// A level sight (zenith reading = zero place) of a triangle built around a
// known station: the mark 100 m north of it, the reflector at `Sh` metres in
// the direction `bearing` (degrees clockwise from north).
struct HandTriangle {
  Point station{5000, 5000, 100};
  Point mark;
  Point reflector;
  ResectionMeasurement m;

  HandTriangle(Point markOffset, double bearingDeg, double Sh) {
    mark = {station.x + markOffset.x, station.y + markOffset.y, 100};
    reflector = {station.x + Sh * std::cos(toRadians(bearingDeg)),
                 station.y + Sh * std::sin(toRadians(bearingDeg)), 100};
    m.angle = reading(clockwiseAngle(station, mark, reflector));
    m.slopeDistanceM = Sh;
    m.targetHeightM = 1.5;
    m.zenith = {90, 0, 0};
    m.instrumentHeightM = 1.5;
    m.zeroPlace = {90, 0, 0};
  }
};

TEST(ResectionGeometry, HandBuiltTrianglesAreJudgedByTheirAnglesSidesAndSecondSolution) {
  struct Case {
    const char* what;
    Point markOffset;
    double bearingDeg, Sh;
    bool weakAngle, weakRatio, ambiguous;
    double sideRatio;  // longest side over shortest, worked out from the sides by hand
  };
  // Ambiguous: beta 30 degrees, Sh 150, mark 100 m off. D^2 = 100^2 + 150^2 -
  // 2*100*150*cos 30 = 6519.24, D = 80.742 < Sh, so the station-mark side x
  // solves x^2 - 2*150*cos30*x + 150^2 - D^2 = 0: x = 129.904 -+ 29.904, i.e.
  // 100 (the station built) or 159.808 (the other). The sine rule's principal
  // angle at the mark, asin(150 * 0.5 / 80.742) = 68.26 degrees, belongs to the
  // other one (the built triangle has 111.74 there), so the computation gives
  // the other station and the second solution is the station built.
  // Weak: mark 1000 m off, reflector 50 m off at a right angle: the angle at
  // the mark is atan(50 / 1000) = 2.86 degrees and the sides are 50 : 1001.2,
  // worse than 1:10; beta = 90 is not acute, so one solution.
  // Weak only at the reflector: mark 60 m off, Sh 100 at beta 150: D =
  // sqrt(60^2 + 100^2 - 2*60*100*cos 150) = 154.919, the angle at the
  // reflector asin(60 * sin 150 / 154.919) = 11.17 degrees, at the mark 18.83;
  // sides 154.919 : 60, better than 1:10. (Weak in the side ratio alone cannot
  // be built: with every angle between 15 and 165 degrees the sine rule keeps
  // the sides within sin 15 = 1:3.9 of each other; the ratio itself is pinned
  // by the last column.)
  const Case cases[] = {
      {"beta 30, D < Sh", {100, 0}, 30, 150, false, false, true, 159.808 / 80.742},
      {"beta 330, the mirror image", {100, 0}, 330, 150, false, false, true, 159.808 / 80.742},
      {"beta 90, weak", {1000, 0}, 90, 50, true, true, false, 1001.249 / 50},
      {"beta 90, 45 and 45, sound", {100, 0}, 90, 100, false, false, false, 1.41421},
      {"beta 30, D > Sh: one solution", {100, 0}, 30, 40, false, false, false, 2.5},
      {"beta 150, weak only at the reflector", {60, 0}, 150, 100, true, false, false, 154.919 / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HandTriangle t(c.markOffset, c.bearingDeg, c.Sh);
    const auto result = resect(t.mark, t.reflector, t.m);
    ASSERT_TRUE(result);
    const ResectionGeometry g = resectionGeometry(t.mark, t.reflector, t.m, *result);
    EXPECT_EQ(g.weakAngle, c.weakAngle);
    EXPECT_EQ(g.weakRatio, c.weakRatio);
    EXPECT_NEAR(g.sideRatio, c.sideRatio, 2e-4 * c.sideRatio);
    EXPECT_NEAR(g.atStationDeg + g.atMarkDeg + g.atReflectorDeg, 180, 1e-9);
    const double innerBeta = c.bearingDeg > 180 ? 360 - c.bearingDeg : c.bearingDeg;
    EXPECT_NEAR(g.atStationDeg, innerBeta, 1e-6);
    ASSERT_EQ(g.secondStation.has_value(), c.ambiguous);
    if (!c.ambiguous) {
      // One solution: the computed station is the one built.
      EXPECT_NEAR(result->station.x, t.station.x, 1e-6);
      EXPECT_NEAR(result->station.y, t.station.y, 1e-6);
      continue;
    }
    EXPECT_NEAR(g.stationToMarkM, 159.808, 1e-3);
    EXPECT_NEAR(g.secondStation->x, t.station.x, 1e-6);
    EXPECT_NEAR(g.secondStation->y, t.station.y, 1e-6);
    // Both stations reproduce the measurements: the distance to the
    // reflector and the clockwise angle from the mark to the reflector.
    for (const Point& n : {result->station, *g.secondStation}) {
      EXPECT_NEAR(DirectionAngle(n.x, n.y, t.reflector.x, t.reflector.y).distanceM, c.Sh, 1e-6);
      EXPECT_NEAR(clockwiseAngle(n, t.mark, t.reflector), t.m.angle.decimalDegrees(), 1e-6);
    }
  }
}

// Empirical standard deviations of X, Y and H over a seeded sample.
struct Spread {
  double sx = 0, sy = 0, sh = 0;
};

template <typename Sample>
Spread spreadOf(int count, Sample sample) {
  double mx = 0, my = 0, mh = 0, qx = 0, qy = 0, qh = 0;
  for (int k = 1; k <= count; ++k) {  // Welford's running mean and sum of squares
    const Point p = sample();
    const double dx = p.x - mx, dy = p.y - my, dh = p.h - mh;
    mx += dx / k;
    my += dy / k;
    mh += dh / k;
    qx += dx * (p.x - mx);
    qy += dy * (p.y - my);
    qh += dh * (p.h - mh);
  }
  return {std::sqrt(qx / (count - 1)), std::sqrt(qy / (count - 1)), std::sqrt(qh / (count - 1))};
}

void expectAgrees(const Spread& empirical, const PointError& propagated) {
  // 4000 samples give a sample deviation within about 1.1 % (one sigma) of
  // the true one; 5 % leaves room for the linearisation.
  EXPECT_NEAR(empirical.sx / propagated.mX(), 1, 0.05);
  EXPECT_NEAR(empirical.sy / propagated.mY(), 1, 0.05);
  EXPECT_NEAR(empirical.sh / propagated.mH(), 1, 0.05);
}

constexpr int kSamples = 4000;

TEST(Accuracy, SurveyRowAgreesWithMonteCarloAlsoFromAComputedStation) {
  const InstrumentAccuracy inst;
  const double ma = inst.angleSec, mc = inst.centringMm / 1000, mh = inst.heightMm / 1000;
  // A station of the test example oriented on a point 490 m off, the row
  // sighting 2 at 115.732 m and 12 degrees up.
  const Point station{593500.000, 2325500.000, 215.700};
  const Point orientationPoint{593951.780, 2325309.070, 205.321};
  Observation row;
  row.horizontal = {30, 26, 24};
  row.slopeDistanceM = 115.732;
  row.targetHeightM = 1.6;
  row.vertical = {77, 54, 18};
  const double zeroPlace = DmsToDegrees(89, 59, 55);

  // With catalog points; with a station computed before whose error is
  // correlated in X and Y (7 mm by 4 mm, correlation 0.6); and with, besides,
  // an orientation point computed before, 60 m off, known to 10 mm, which
  // turns the sight.
  struct Case {
    const char* what;
    PointError stationError;
    Point orientationPoint;
    PointError orientationError;
  };
  PointError computed;
  computed.xx = 49e-6;
  computed.yy = 16e-6;
  computed.xy = 0.6 * 7e-3 * 4e-3;
  computed.hh = 25e-6;
  PointError near;
  near.xx = near.yy = 1e-4;
  const Point nearPoint{593560.000, 2325500.000, 215.000};
  const Case cases[] = {
      {"catalog station", {}, orientationPoint, {}},
      {"computed station", computed, orientationPoint, {}},
      {"computed station and orientation point", computed, nearPoint, near},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StationSetup setup;
    setup.station = station;
    setup.instrumentHeightM = 1.62;
    setup.zeroPlaceDeg = zeroPlace;
    setup.orientation = orient(station, c.orientationPoint);
    const SightedPoint nominal = observe(setup, row);
    const PointError propagated = surveyPointError(setup, row, nominal, c.stationError, c.orientationError, inst);

    std::mt19937_64 random(20150130);
    std::normal_distribution<double> unit(0, 1);
    // The station's error drawn with its covariance (Cholesky factor).
    const double l11 = std::sqrt(c.stationError.xx);
    const double l21 = l11 > 0 ? c.stationError.xy / l11 : 0;
    const double l22 = std::sqrt(c.stationError.yy - l21 * l21);
    const Spread empirical = spreadOf(kSamples, [&] {
      StationSetup s = setup;
      const double e1 = unit(random), e2 = unit(random);
      s.station.x += l11 * e1 + mc * unit(random);  // its own error and the centring
      s.station.y += l21 * e1 + l22 * e2 + mc * unit(random);
      s.station.h += std::sqrt(c.stationError.hh) * unit(random);
      s.instrumentHeightM += mh * unit(random);
      Point target = c.orientationPoint;  // its own error and the target's centring
      target.x += std::sqrt(c.orientationError.xx) * unit(random) + mc * unit(random);
      target.y += std::sqrt(c.orientationError.yy) * unit(random) + mc * unit(random);
      s.orientation = orient(s.station, target);
      Observation r = row;
      // The circle set to 0 on the orientation and read on the point.
      r.horizontal.seconds += ma * unit(random) - ma * unit(random);
      r.vertical.seconds += ma * unit(random);
      r.slopeDistanceM += distanceErrorM(inst, row.slopeDistanceM) * unit(random);
      r.targetHeightM += mh * unit(random);
      return observe(s, r).point;
    });
    expectAgrees(empirical, propagated);
  }
}

TEST(Accuracy, ResectedStationAgreesWithMonteCarlo) {
  const InstrumentAccuracy inst;
  const double ma = inst.angleSec, mc = inst.centringMm / 1000, mh = inst.heightMm / 1000;
  // The first task of the test example.
  const Point mark{593951.780, 2325309.070, 205.321};
  const Point reflector{593350.650, 2325201.120, 235.222};
  ResectionMeasurement m;
  m.angle = {288, 41, 26};
  m.slopeDistanceM = 168.954;
  m.targetHeightM = 1.6;
  m.zenith = {89, 28, 42};
  m.instrumentHeightM = 1.58;
  m.zeroPlace = {90, 0, 6};
  const auto nominal = resect(mark, reflector, m);
  ASSERT_TRUE(nominal);
  const PointError propagated = resectedStationError(reflector, m, *nominal, inst);

  std::mt19937_64 random(20150130);
  std::normal_distribution<double> unit(0, 1);
  const Spread empirical = spreadOf(kSamples, [&] {
    Point M = mark, R = reflector;  // the targets centred over mark and reflector
    M.x += mc * unit(random);
    M.y += mc * unit(random);
    R.x += mc * unit(random);
    R.y += mc * unit(random);
    ResectionMeasurement p = m;
    p.angle.seconds += ma * unit(random) - ma * unit(random);  // on the reflector, 0 on the mark
    p.zenith.seconds += ma * unit(random);
    p.slopeDistanceM += distanceErrorM(inst, m.slopeDistanceM) * unit(random);
    p.targetHeightM += mh * unit(random);
    p.instrumentHeightM += mh * unit(random);
    const auto r = resect(M, R, p);
    EXPECT_TRUE(r);
    Point n = r->station;  // the instrument centred over the station
    n.x += mc * unit(random);
    n.y += mc * unit(random);
    return n;
  });
  expectAgrees(empirical, propagated);
}

TEST(Accuracy, DistanceErrorIsTheConstantPlusTheProportionalPart) {
  InstrumentAccuracy inst;
  inst.distanceMm = 2;
  inst.distancePpm = 2;
  EXPECT_NEAR(distanceErrorM(inst, 0), 0.002, 1e-12);
  EXPECT_NEAR(distanceErrorM(inst, 1500), 0.002 + 0.003, 1e-12);  // 2 mm + 2 mm/km * 1.5 km
}

}  // namespace
}  // namespace tessarel

namespace tessarel {
namespace {

// The report's texts are converted once and found again by their address;
// a different text met at the same address (a string changed in place) is
// converted anew, not taken for the one before.
TEST(ReportText, ATextAtAnAddressAnotherHadIsConvertedAnew) {
  std::string text = "Станций";
  const std::string first = reportText(text);
  EXPECT_EQ(first, cp1251::fromUtf8("Станций").bytes);
  const char* address = text.data();
  text = "Точки    ";  // as many bytes, in the same buffer
  ASSERT_EQ(text.data(), address);
  ASSERT_EQ(text.size(), std::string("Станций").size());
  EXPECT_EQ(reportText(text), cp1251::fromUtf8("Точки    ").bytes);
  EXPECT_EQ(reportText(std::string_view("Станций")), first);
}

}  // namespace
}  // namespace tessarel

namespace tessarel {
namespace {

// A control shot is within tolerance only when both its plane misclosure and
// its height misclosure, of either sign, are; tolerances 50 mm and 30 mm.
TEST(ControlShots, ThePlaneAndTheHeightOfEitherSignAreEachHeldToTheirTolerance) {
  struct Case {
    const char* what;
    double planeM, dH;
    bool within;
  };
  const Case cases[] = {
      {"both within", 0.049, 0.029, true},
      {"height within, below", 0.010, -0.029, true},
      {"plane over", 0.051, 0.0, false},
      {"only the height over", 0.0, 0.031, false},
      {"only the height over, below", 0.0, -0.031, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ControlShot shot;
    shot.planeM = c.planeM;
    shot.dH = c.dH;
    EXPECT_EQ(withinTolerance(shot, 0.050, 0.030), c.within);
  }
}

}  // namespace
}  // namespace tessarel
