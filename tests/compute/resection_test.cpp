// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The resection triangle: the worked tasks of the test example, stations that
// reproduce their own measurements, and tasks with no triangle.

#include "compute/resection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "formats/notation.h"

namespace tessarel {
namespace {

std::string dms(double angle) {
  const Dms a = DegreesToDms(angle);
  return Row().number(a.degrees, 3, 0).number(a.minutes, 3, 0).number(a.seconds, 3, 0).str();
}

struct WorkedTask {
  Point mark, reflector;
  ResectionMeasurement m;
  const char *a, *d, *sh, *dh, *x, *y, *h;
};

TEST(Resection, WorkedTasksOfTheTestExample) {
  const WorkedTask tasks[] = {
      {{593951.780, 2325309.070, 205.321},  // pp2222
       {593350.650, 2325201.120, 235.222},  // pp5555
       {{288, 41, 26}, 168.954, 1.600, {89, 28, 42}, 1.580, {90, 0, 6}},
       "190 10 50",
       "610.746",
       "168.947",
       "-1.523",
       "593310.694",
       "2325365.274",
       "233.699"},
      {{588240.000, 2254100.000, 325.000},  // Helen
       {593718.950, 2324953.470, 225.123},  // pp1111
       {{129, 35, 22}, 268.954, 1.600, {91, 12, 36}, 1.620, {89, 59, 55}},
       " 85 34 42",
       "71064.992",
       "268.894",
       "5.666",
       "593499.590",
       "2324797.955",
       "230.789"},
  };
  for (const WorkedTask& t : tasks) {
    SCOPED_TRACE(t.a);
    const auto r = resect(t.mark, t.reflector, t.m);
    ASSERT_TRUE(r);
    EXPECT_EQ(dms(r->markToReflector.angleDeg), t.a);
    EXPECT_EQ(fixedText(r->markToReflector.distanceM, 3), t.d);
    EXPECT_EQ(fixedText(r->horizontalDistanceM, 3), t.sh);
    EXPECT_EQ(fixedText(r->heightDifferenceM, 3), t.dh);
    EXPECT_EQ(fixedText(r->station.x, 3), t.x);
    EXPECT_EQ(fixedText(r->station.y, 3), t.y);
    EXPECT_EQ(fixedText(r->station.h, 3), t.h);
  }
}

// Clockwise angle from one direction to another, in [0, 360).
double clockwise(double fromDeg, double toDeg) {
  double a = std::fmod(toDeg - fromDeg, 360.0);
  return a < 0 ? a + 360 : a;
}

// Measurements taken on a known station, split into whole degrees, minutes
// and seconds with a fraction, as a file could hold them.
DmsReading reading(double deg) {
  const Dms d = DegreesToDms(deg);
  return {d.degrees, d.minutes, d.seconds};
}

TEST(Resection, StationsReproduceTheirMeasurements) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> coordinate(-5000, 5000), height(100, 300), across(0, 1);
  int above180 = 0, below180 = 0;
  for (int n = 0; n < 2000; ++n) {
    const Point station{coordinate(random), coordinate(random), height(random)};
    const Point mark{coordinate(random), coordinate(random), height(random)};
    const Point reflector{coordinate(random), coordinate(random), height(random)};
    // The principal arcsine finds the station only when its angle at the mark is acute.
    const double toReflector = DirectionAngle(mark.x, mark.y, reflector.x, reflector.y).angleDeg;
    const double toStation = DirectionAngle(mark.x, mark.y, station.x, station.y).angleDeg;
    const double atMark = clockwise(toReflector, toStation);
    if (std::min(atMark, 360 - atMark) > 85) continue;

    const Bearing toM = DirectionAngle(station.x, station.y, mark.x, mark.y);
    const Bearing toR = DirectionAngle(station.x, station.y, reflector.x, reflector.y);
    ResectionMeasurement m;
    m.angle = reading(clockwise(toM.angleDeg, toR.angleDeg));
    const double nuDeg = 10 * (across(random) - 0.5);
    m.zeroPlace = {90, 0, 10};
    m.zenith = reading(m.zeroPlace.decimalDegrees() - nuDeg);
    m.slopeDistanceM = toR.distanceM / std::cos(toRadians(nuDeg));
    m.instrumentHeightM = 1.5;
    m.targetHeightM = 1.6;
    const double beta = m.angle.decimalDegrees();
    (beta > 180 ? above180 : below180)++;

    const auto r = resect(mark, reflector, m);
    ASSERT_TRUE(r) << "task " << n;
    const Point& found = r->station;
    const double nu = m.zeroPlace.decimalDegrees() - m.zenith.decimalDegrees();
    EXPECT_NEAR(std::hypot(found.x - reflector.x, found.y - reflector.y), r->horizontalDistanceM, 1e-6);
    const double foundBeta = clockwise(DirectionAngle(found.x, found.y, mark.x, mark.y).angleDeg,
                                       DirectionAngle(found.x, found.y, reflector.x, reflector.y).angleDeg);
    EXPECT_NEAR(std::remainder(foundBeta - beta, 360.0), 0, 1e-7) << "task " << n;
    EXPECT_NEAR(found.h + m.instrumentHeightM + m.slopeDistanceM * std::sin(toRadians(nu)) - m.targetHeightM,
                reflector.h, 1e-9);
    EXPECT_NEAR(found.x, station.x, 1e-5);
    EXPECT_NEAR(found.y, station.y, 1e-5);
  }
  EXPECT_GT(above180, 100);
  EXPECT_GT(below180, 100);
}

TEST(Resection, BearingFromMarkToReflectorAlongTheAxes) {
  const Point mark{1000, 2000, 0};
  const ResectionMeasurement m{{30, 0, 0}, 10, 0, {90, 0, 0}, 0, {90, 0, 0}};
  const struct {
    Point reflector;
    double angle;
  } cases[] = {{{1100, 2000, 0}, 0}, {{900, 2000, 0}, 180}, {{1000, 2100, 0}, 90}, {{1000, 1900, 0}, 270}};
  for (const auto& c : cases) {
    const auto r = resect(mark, c.reflector, m);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->markToReflector.angleDeg, c.angle);
    EXPECT_EQ(r->markToReflector.distanceM, 100);
  }
}

TEST(Resection, NoTriangleGivesNoStation) {
  const Point mark{1000, 2000, 100};
  const struct {
    const char* what;
    Point reflector;
    DmsReading beta;
    double slopeDistanceM;
  } cases[] = {
      {"mark and reflector at one place", {1000, 2000, 50}, {30, 0, 0}, 50},
      {"at one place, beta 0: 0 / 0", {1000, 2000, 50}, {0, 0, 0}, 50},
      {"reflector beyond reach: q > 1", {1100, 2000, 50}, {90, 0, 0}, 150},
      {"q < -1 with beta above 180", {1100, 2000, 50}, {270, 0, 0}, 150},
      {"q = 1 exactly: a right angle at the mark", {1100, 2000, 50}, {90, 0, 0}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ResectionMeasurement m{c.beta, c.slopeDistanceM, 1.6, {90, 0, 0}, 1.5, {90, 0, 0}};
    EXPECT_FALSE(resect(mark, c.reflector, m));
  }
}

}  // namespace
}  // namespace tessarel
