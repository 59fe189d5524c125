// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The free station: noise-free synthetic stations solved back in every order
// of their rows, small cases checked by an independent computation (see
// README.md here), a planted blunder, and the geometries that fix nothing.

#include "compute/adjustment/free_station.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "formats/angles.h"

namespace tessarel {
namespace {

constexpr double kMm = 0.001;
constexpr double kArcSec = 1.0 / 3600;

struct Known {
  const char* name;
  Point p;
  bool distance;  // the row measures a slope distance
};

struct TrueStation {
  Point s;
  double omegaDeg;
  double i = 1.550;
  double zeroPlaceDeg = 0;  // МО
};

DmsReading degrees(double a) { return {a, 0, 0}; }

// The rows a perfect instrument would read at `t` (target height 1.300).
FreeStationSetup observe(const TrueStation& t, const std::vector<Known>& known) {
  FreeStationSetup setup;
  setup.instrumentHeightM = t.i;
  setup.zeroPlaceDeg = t.zeroPlaceDeg;
  for (const Known& k : known) {
    const Bearing b = DirectionAngle(t.s.x, t.s.y, k.p.x, k.p.y);
    FreeStationSighting s;
    s.target = k.name;
    s.known = k.p;
    s.row.targetHeightM = 1.300;
    double gu = b.angleDeg - t.omegaDeg;
    if (gu < 0) gu += 360;
    s.row.horizontal = degrees(gu);
    // H_K = H_S + i − h + S·sin v, S·cos v = d
    const double rise = k.p.h - t.s.h - t.i + s.row.targetHeightM;
    const double v = std::atan2(rise, b.distanceM);
    s.row.vertical = degrees(t.zeroPlaceDeg - toDegrees(v));
    s.row.slopeDistanceM = k.distance ? std::hypot(b.distanceM, rise) : 0;
    setup.sightings.push_back(s);
  }
  return setup;
}

double angleGapSec(double a, double b) { return std::abs(std::remainder(a - b, 360.0)) * 3600; }

void expectStation(const FreeStationResult& r, const TrueStation& t, const std::string& order) {
  ASSERT_EQ(r.failure, FreeStationFailure::None) << order;
  EXPECT_NEAR(r.station.x, t.s.x, 0.01 * kMm) << order;
  EXPECT_NEAR(r.station.y, t.s.y, 0.01 * kMm) << order;
  EXPECT_NEAR(r.station.h, t.s.h, 0.01 * kMm) << order;
  EXPECT_LT(angleGapSec(r.orientationDeg, t.omegaDeg), 0.01) << order;
  for (const FreeStationObservation& o : r.observations) {
    EXPECT_LT(std::abs(o.residual), 0.001) << order;  // seconds or mm
    EXPECT_FALSE(o.blunder);
  }
}

// Every order of the rows (all of them up to 6 rows).
void solveInEveryOrder(const TrueStation& t, const std::vector<Known>& known) {
  std::vector<std::size_t> order(known.size());
  std::iota(order.begin(), order.end(), 0);
  do {
    std::vector<Known> shuffled;
    std::string text;
    for (std::size_t i : order) {
      shuffled.push_back(known[i]);
      text += known[i].name + std::string(" ");
    }
    expectStation(adjustFreeStation(observe(t, shuffled), {}), t, text);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(FreeStation, TwoKnownPointsWithDistances) {
  const TrueStation t{{5234.567, 3120.441, 151.230}, 47.3921};
  solveInEveryOrder(t, {{"A", {5410.112, 3011.870, 153.004}, true}, {"B", {5102.335, 3350.901, 149.870}, true}});
  // Orientation near 0 and 360, the points behind the circle's zero.
  solveInEveryOrder({{100.000, 200.000, 10.000}, 359.9999},
                    {{"A", {20.5, 180.0, 11.0}, true}, {"B", {110.0, 95.25, 9.5}, true}});
}

TEST(FreeStation, ThreeDirectionsOnly) {
  const TrueStation t{{6012345.678, 412345.432, 212.100}, 211.0437, 1.480, 90};
  solveInEveryOrder(t, {{"N", {6012702.120, 412301.550, 215.0}, false},
                        {"E", {6012398.004, 412745.129, 208.0}, false},
                        {"SW", {6012101.770, 412090.342, 213.3}, false}});
}

TEST(FreeStation, SixMixedRows) {
  const TrueStation t{{1500.000, 2500.000, 100.000}, 123.456789, 1.612, 90};
  solveInEveryOrder(t, {{"1", {1650.2, 2510.7, 101.2}, true},
                        {"2", {1580.9, 2690.3, 99.1}, false},
                        {"3", {1410.0, 2730.6, 102.5}, true},
                        {"4", {1290.4, 2460.8, 98.0}, false},
                        {"5", {1390.1, 2280.3, 100.5}, true},
                        {"6", {1720.6, 2330.2, 103.7}, false}});
}

// The smallest mixed station: a distance and a direction to one point, a
// direction to another.
TEST(FreeStation, OneDistanceAndTwoDirections) {
  const TrueStation t{{800.000, 900.000, 50.000}, 12.5};
  solveInEveryOrder(t, {{"P", {900.0, 880.0, 52.0}, true}, {"Q", {760.0, 1020.0, 49.0}, false}});
}

// Figures of the cases below come from the independent computation in
// check_cases.py (README.md here): rows rounded to whole seconds and
// millimetres, as an instrument shows them.
struct CheckedCase {
  const char* name;
  FreeStationSetup setup;
  double x, y, h, omegaDeg, sigma0, mXMm, mYMm;
  int redundancy;
};

Observation row(DmsReading gu, double slope, double target, DmsReading vu) { return {gu, slope, target, vu}; }

std::vector<CheckedCase> checkedCases() {
  std::vector<CheckedCase> cases;
  {
    // A resection on four points, directions only: one redundant direction.
    FreeStationSetup s;
    s.instrumentHeightM = 1.500;
    s.zeroPlaceDeg = 90;
    s.sightings = {
        {"101", {1180.000, 1150.000, 101.200}, row({313, 13, 33}, 0, 1.3, {89, 41, 36})},
        {"102", {1050.000, 1420.000, 99.400}, row({45, 56, 49}, 0, 1.3, {90, 12, 11})},
        {"103", {820.000, 1310.000, 100.900}, row({117, 19, 11}, 0, 1.3, {89, 48, 36})},
        {"104", {870.000, 1010.000, 98.700}, row({204, 22, 13}, 0, 1.3, {90, 22, 24})},
    };
    cases.push_back({"resection on four points", s, 1000.00047, 1199.99914, 100.00007, 31.24974132, 1.00296,
                     3.9155, 3.4570, 1});
  }
  {
    // Directions and distances to three points.
    FreeStationSetup s;
    s.instrumentHeightM = 1.620;
    s.zeroPlaceDeg = 90;
    s.sightings = {
        {"A", {5140.000, 5030.000, 121.500}, row({171, 35, 41}, 143.183, 1.3, {89, 31, 40})},
        {"B", {5020.000, 5160.000, 118.200}, row({242, 22, 33}, 161.261, 1.3, {90, 45, 12})},
        {"C", {4880.000, 4950.000, 120.900}, row({2, 7, 8}, 129.998, 1.3, {89, 44, 40})},
    };
    cases.push_back({"directions and distances", s, 4999.99945, 4999.99799, 120.00010, 200.50002373, 0.77838,
                     1.2159, 1.2733, 3});
  }
  return cases;
}

TEST(FreeStation, CheckedCases) {
  for (const CheckedCase& c : checkedCases()) {
    const FreeStationResult r = adjustFreeStation(c.setup, {});
    ASSERT_EQ(r.failure, FreeStationFailure::None) << c.name;
    EXPECT_EQ(r.redundancy, c.redundancy) << c.name;
    EXPECT_NEAR(r.station.x, c.x, 0.01 * kMm) << c.name;
    EXPECT_NEAR(r.station.y, c.y, 0.01 * kMm) << c.name;
    EXPECT_NEAR(r.station.h, c.h, 0.01 * kMm) << c.name;
    EXPECT_LT(angleGapSec(r.orientationDeg, c.omegaDeg), 0.01) << c.name;
    ASSERT_TRUE(r.sigma0) << c.name;
    EXPECT_NEAR(*r.sigma0, c.sigma0, 0.00001) << c.name;
    EXPECT_NEAR(r.mXM / kMm, c.mXMm, 0.0001) << c.name;
    EXPECT_NEAR(r.mYM / kMm, c.mYMm, 0.0001) << c.name;
  }
}

// One observation spoiled in a station of six mixed rows: the data-snooping
// rule marks that one and no other.
TEST(FreeStation, PlantedBlunderIsFound) {
  const TrueStation t{{1500.000, 2500.000, 100.000}, 123.456789, 1.612, 90};
  const std::vector<Known> known{{"1", {1650.2, 2510.7, 101.2}, true}, {"2", {1580.9, 2690.3, 99.1}, true},
                                 {"3", {1410.0, 2730.6, 102.5}, true}, {"4", {1290.4, 2460.8, 98.0}, false},
                                 {"5", {1390.1, 2280.3, 100.5}, true}, {"6", {1720.6, 2330.2, 103.7}, false}};
  struct Blunder {
    std::size_t sighting;
    FreeStationObservationKind kind;
    double size;  // seconds or metres
  };
  for (const Blunder& b : {Blunder{2, FreeStationObservationKind::Direction, 30},
                           Blunder{4, FreeStationObservationKind::Distance, 0.020},
                           Blunder{5, FreeStationObservationKind::Direction, -25}}) {
    FreeStationSetup setup = observe(t, known);
    // A little noise everywhere, so that the other residuals are not zero.
    for (std::size_t i = 0; i < setup.sightings.size(); ++i) {
      Observation& row = setup.sightings[i].row;
      row.horizontal.seconds += (i % 2 ? 1.5 : -1.0);
      if (row.slopeDistanceM > 0) row.slopeDistanceM += (i % 3 ? 0.001 : -0.001);
    }
    Observation& spoiled = setup.sightings[b.sighting].row;
    if (b.kind == FreeStationObservationKind::Direction) {
      spoiled.horizontal.seconds += b.size;
    } else {
      spoiled.slopeDistanceM += b.size;
    }
    const FreeStationResult r = adjustFreeStation(setup, {});
    ASSERT_EQ(r.failure, FreeStationFailure::None);
    ASSERT_TRUE(r.blunder) << b.sighting;
    const FreeStationObservation& marked = r.observations[*r.blunder];
    EXPECT_EQ(marked.sighting, b.sighting);
    EXPECT_EQ(marked.kind, b.kind);
    EXPECT_TRUE(marked.blunder);
    EXPECT_GT(std::abs(*marked.w), kBlunderCriticalW);
    EXPECT_EQ(std::count_if(r.observations.begin(), r.observations.end(),
                            [](const FreeStationObservation& o) { return o.blunder; }),
              1);
    ASSERT_TRUE(r.sigma0);
    EXPECT_GT(*r.sigma0, 1.5);
  }
  // Without the blunder nothing is marked.
  const FreeStationResult clean = adjustFreeStation(observe(t, known), {});
  EXPECT_FALSE(clean.blunder);
}

// Geometries that fix no station, and too few observations.
TEST(FreeStation, DegenerateCases) {
  const Point s{0, 0, 10};
  struct Case {
    const char* name;
    std::vector<Known> known;
    FreeStationFailure failure;
  };
  // On the danger circle: the station and the three points on the circle of
  // radius 100 about (0, 100).
  const Case cases[] = {
      {"two directions",
       {{"A", {100, 0, 10}, false}, {"B", {0, 100, 10}, false}},
       FreeStationFailure::TooFewObservations},
      {"one point with a distance", {{"A", {100, 0, 10}, true}}, FreeStationFailure::TooFewObservations},
      {"danger circle",
       {{"A", {100, 100, 10}, false}, {"B", {0, 200, 10}, false}, {"C", {-100, 100, 10}, false}},
       FreeStationFailure::DangerCircle},
      {"danger circle, four points",
       {{"A", {100, 100, 10}, false},
        {"B", {0, 200, 10}, false},
        {"C", {-100, 100, 10}, false},
        {"D", {60, 180, 10}, false}},
       FreeStationFailure::DangerCircle},
      {"collinear",
       {{"A", {100, 100, 10}, false}, {"B", {200, 200, 10}, false}, {"C", {-50, -50, 10}, false}},
       FreeStationFailure::Collinear},
  };
  for (const Case& c : cases) {
    const FreeStationResult r = adjustFreeStation(observe({s, 33.0}, c.known), {});
    EXPECT_EQ(r.failure, c.failure) << c.name;
  }
}

// Rows of any numbers: every station is either refused or finite, and never
// takes long. Random geometry, values spoiled to zero, huge, not finite.
TEST(FreeStation, AnyNumbersGiveAResultOrAFailure) {
  std::uint32_t state = 12345;
  const auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / (1u << 24);
  };
  const double spoil[] = {0, -1, 1e300, std::nan(""), INFINITY, 1e-300};
  for (int round = 0; round < 300; ++round) {
    FreeStationSetup setup;
    setup.instrumentHeightM = 1.5;
    setup.zeroPlaceDeg = 90;
    const int rows = 1 + round % 7;
    for (int i = 0; i < rows; ++i) {
      FreeStationSighting s;
      s.known = {next() * 200, next() * 200, next() * 10};
      s.row.horizontal = degrees(next() * 360);
      s.row.slopeDistanceM = next() < 0.5 ? 0 : next() * 300;
      s.row.vertical = degrees(60 + next() * 60);
      if (next() < 0.2) s.known.x = s.known.y = 50;  // points on one another
      if (next() < 0.1) s.row.slopeDistanceM = spoil[static_cast<int>(next() * 6)];
      if (next() < 0.1) s.known.y = spoil[static_cast<int>(next() * 6)];
      setup.sightings.push_back(s);
    }
    const FreeStationResult r = adjustFreeStation(setup, {});
    if (r.failure != FreeStationFailure::None) continue;
    EXPECT_TRUE(std::isfinite(r.station.x) && std::isfinite(r.station.y) && std::isfinite(r.orientationDeg))
        << round;
    EXPECT_LE(r.iterations, 50);
  }
}

}  // namespace
}  // namespace tessarel
