// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Terms worked out once and passed on to the errors and the triangle's
// geometry (a side's two directions from one arctangent, the sine and cosine
// of an elevation, a station's turn) are bit for bit what working them out at
// each use gives, on random triangles and sights and where a difference is
// zero.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "compute/accuracy.h"
#include "compute/resection.h"
#include "compute/resection_geometry.h"
#include "compute/survey.h"

namespace tessarel {
namespace {

// Equal to the bit (NaN included, -0 apart from 0).
::testing::AssertionResult sameBits(double a, double b) {
  if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " against " << b;
}

void expectSameBearing(const Bearing& fast, const Bearing& plain) {
  EXPECT_TRUE(sameBits(fast.angleDeg, plain.angleDeg));
  EXPECT_TRUE(sameBits(fast.distanceM, plain.distanceM));
}

void expectBothWaysAsEachWay(double x1, double y1, double x2, double y2) {
  const BearingPair pair = DirectionAnglesBothWays(x1, y1, x2, y2);
  expectSameBearing(pair.there, DirectionAngle(x1, y1, x2, y2));
  expectSameBearing(pair.back, DirectionAngle(x2, y2, x1, y1));
}

TEST(SharedTerms, BothDirectionsOfASideAsEachAlone) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double cases[][4] = {
      {100, 200, 100, 200},     {100, 200, 150, 200}, {100, 200, 50, 200},   {100, 200, 100, 230},
      {100, 200, 100, 170},     {0, 0, 1, -1},        {0, 0, -1, -1},        {0, 0, -1, 1},
      {-0.0, 0, 0, -0.0},       {0, -0.0, 0, 5},      {1e300, 0, -1e300, 1}, {5e-324, 0, 0, 5e-324},
      {593500, 2325500, 588240, 2254100},             {inf, 0, 1, 1},        {0, 1, 0, inf},
      {std::nan(""), 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + " " +
                 std::to_string(c[3]));
    expectBothWaysAsEachWay(c[0], c[1], c[2], c[3]);
  }
  // Coordinates on a coarse grid, so that equal X or Y come up often.
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
  std::uniform_int_distribution<int> grid(-3, 3);
  for (int n = 0; n < 20000; ++n) {
    if (n % 2)
      expectBothWaysAsEachWay(coordinate(random), coordinate(random), coordinate(random), coordinate(random));
    else
      expectBothWaysAsEachWay(grid(random), grid(random), grid(random), grid(random));
  }
}

DmsReading reading(double degrees) {
  const double d = std::trunc(degrees), m = std::trunc((degrees - d) * 60);
  return {d, m, std::round(((degrees - d) * 60 - m) * 600) / 10};
}

TEST(SharedTerms, ResectionTrianglesAsWorkedOutAtEachUse) {
  std::mt19937_64 random(20270104);
  std::uniform_real_distribution<double> coordinate(-50000, 50000), height(100, 300), angle(0, 360),
      distance(5, 800), zenith(80, 100);
  int solved = 0;
  for (int n = 0; n < 5000; ++n) {
    const Point mark{coordinate(random), coordinate(random), height(random)};
    const Point reflector{mark.x + distance(random), mark.y - distance(random), height(random)};
    ResectionMeasurement m;
    m.angle = reading(angle(random));
    m.slopeDistanceM = distance(random);
    m.zenith = reading(zenith(random));
    m.zeroPlace = {90, 0, 6};
    m.instrumentHeightM = 1.55;
    m.targetHeightM = 1.6;
    const auto r = resect(mark, reflector, m);
    if (!r) continue;
    ++solved;
    const double nu = toRadians(m.zeroPlace.decimalDegrees() - m.zenith.decimalDegrees());
    EXPECT_TRUE(sameBits(r->cosElevation, std::cos(nu)));
    EXPECT_TRUE(sameBits(r->sinElevation, std::sin(nu)));
    expectSameBearing(r->markToReflector, DirectionAngle(mark.x, mark.y, reflector.x, reflector.y));
    expectSameBearing(r->reflectorToMark, DirectionAngle(reflector.x, reflector.y, mark.x, mark.y));

    const Point& N = r->station;
    const ResectionGeometry g = resectionGeometry(mark, reflector, m, *r);
    const auto inner = [](double a, double b) { return std::fabs(a - b) > 180 ? 360 - std::fabs(a - b) : std::fabs(a - b); };
    const Bearing stationToMark = DirectionAngle(N.x, N.y, mark.x, mark.y);
    const Bearing stationToReflector = DirectionAngle(N.x, N.y, reflector.x, reflector.y);
    const Bearing reflectorToStation = DirectionAngle(reflector.x, reflector.y, N.x, N.y);
    EXPECT_TRUE(sameBits(g.atStationDeg, inner(stationToMark.angleDeg, stationToReflector.angleDeg)));
    EXPECT_TRUE(sameBits(g.atMarkDeg, inner(r->markToReflector.angleDeg,
                                            DirectionAngle(mark.x, mark.y, N.x, N.y).angleDeg)));
    EXPECT_TRUE(sameBits(g.atReflectorDeg,
                         inner(DirectionAngle(reflector.x, reflector.y, mark.x, mark.y).angleDeg,
                               reflectorToStation.angleDeg)));
    EXPECT_TRUE(sameBits(g.stationToMarkM, stationToMark.distanceM));
    expectSameBearing(g.reflectorToStation, reflectorToStation);
  }
  EXPECT_GT(solved, 1000);
}

TEST(SharedTerms, SurveyRowsAsWorkedOutAtEachUse) {
  std::mt19937_64 random(20270105);
  std::uniform_real_distribution<double> coordinate(-50000, 50000), angle(0, 360), distance(1, 900),
      zenith(60, 120);
  for (int n = 0; n < 2000; ++n) {
    StationSetup setup;
    setup.station = {coordinate(random), coordinate(random), 150};
    setup.instrumentHeightM = 1.5;
    setup.zeroPlaceDeg = 90;
    setup.orientation = orient(setup.station, {coordinate(random), coordinate(random), 140});
    const OrientationTurn turn = orientationTurn(setup);
    const double A = toRadians(setup.orientation.angleDeg);
    EXPECT_TRUE(sameBits(turn.sinA, std::sin(A)));
    EXPECT_TRUE(sameBits(turn.cosA, std::cos(A)));
    for (int row = 0; row < 5; ++row) {
      Observation o;
      o.horizontal = reading(angle(random));
      o.vertical = reading(zenith(random));
      o.slopeDistanceM = distance(random);
      o.targetHeightM = 1.6;
      const SightedPoint p = observe(setup, o);
      EXPECT_TRUE(sameBits(p.cosElevation, std::cos(toRadians(p.elevationDeg))));
      EXPECT_TRUE(sameBits(p.sinElevation, std::sin(toRadians(p.elevationDeg))));
    }
  }
}

}  // namespace
}  // namespace tessarel
