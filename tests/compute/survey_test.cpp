// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// One observation row of the survey, against the worked rows of the test
// example as they are printed.

#include "compute/survey.h"

#include <gtest/gtest.h>

#include "formats/notation.h"

namespace tessarel {
namespace {

constexpr Point kBazaJKT0{593500.000, 2325500.000, 215.700};
constexpr Point kHelen{588240.000, 2254100.000, 325.000};
constexpr Point kPp3333{593816.320, 2325635.030, 200.555};

StationSetup setUp(const Point& station, const Point& orientation, double i, DmsReading mo) {
  StationSetup s;
  s.station = station;
  s.instrumentHeightM = i;
  s.zeroPlaceDeg = mo.decimalDegrees();
  s.orientation = orient(station, orientation);
  return s;
}

std::string dms(double angle) {
  const Dms a = DegreesToDms(angle);
  return Row().number(a.degrees, 5, 0).number(a.minutes, 4, 0).number(a.seconds, 4, 0).str();
}

TEST(SurveyStation, OrientationOfTheTestStations) {
  const StationSetup baza = setUp(kBazaJKT0, kHelen, 1.620, {89, 59, 55});
  EXPECT_EQ(dms(baza.orientation.angleDeg), "  265  47  12");
  EXPECT_EQ(fixedText(baza.orientation.distanceM, 3), "71593.489");
  const StationSetup pp3333 = setUp(kPp3333, kBazaJKT0, 1.605, {89, 59, 55});
  EXPECT_EQ(dms(pp3333.orientation.angleDeg), "  203   6  60");  // no carry from the seconds
  EXPECT_EQ(fixedText(pp3333.orientation.distanceM, 3), "343.935");
}

struct RowCase {
  const char* name;
  Point station, orientation;
  double i;
  DmsReading mo;
  Observation row;
  const char* v;  // as printed: 5, 4, 4
  const char *d, *dh, *x, *y, *h;
};

TEST(SurveyRow, WorkedRowsOfTheTestExample) {
  const RowCase cases[] = {
      {"row 2",
       kBazaJKT0,
       kHelen,
       1.620,
       {89, 59, 55},
       {{30, 26, 24}, 115.732, 1.600, {77, 54, 18}},
       "   12   5  37",
       "113.164",
       "24.267",
       "593550.010",
       "2325398.486",
       "239.967"},
      {"row 3: below the horizon",
       kBazaJKT0,
       kHelen,
       1.620,
       {89, 59, 55},
       {{79, 46, 0}, 99.135, 1.600, {102, 2, 6}},
       "  -12  -2 -11",
       "96.956",
       "-20.653",
       "593593.890",
       "2325475.812",
       "195.047"},
      {"T1: a few seconds below",
       kBazaJKT0,
       kHelen,
       1.620,
       {89, 59, 55},
       {{53, 54, 54}, 149.176, 1.620, {90, 0, 16}},
       "    0   0 -21",
       "149.176",
       "-0.015",
       "593613.775",
       "2325403.518",
       "215.685"},
      {"row 48: direction past 360",
       kPp3333,
       kBazaJKT0,
       1.605,
       {89, 59, 55},
       {{259, 35, 48}, 127.149, 1.600, {90, 24, 42}},
       "    0 -24 -47",
       "127.146",
       "-0.912",
       "593788.339",
       "2325759.059",
       "199.643"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SightedPoint p = observe(setUp(c.station, c.orientation, c.i, c.mo), c.row);
    EXPECT_EQ(dms(p.elevationDeg), c.v);
    EXPECT_EQ(fixedText(p.horizontalDistanceM, 3), c.d);
    EXPECT_EQ(fixedText(p.heightDifferenceM, 3), c.dh);
    EXPECT_EQ(fixedText(p.point.x, 3), c.x);
    EXPECT_EQ(fixedText(p.point.y, 3), c.y);
    EXPECT_EQ(fixedText(p.point.h, 3), c.h);
    EXPECT_GE(p.directionDeg, 0);
    EXPECT_LE(p.directionDeg, 360);
  }
}

TEST(SurveyRow, DirectionReducedOnceAndExactly360Stays) {
  StationSetup s;
  s.orientation.angleDeg = 300;
  Observation row{{100, 0, 0}, 10, 0, {90, 0, 0}};
  EXPECT_EQ(observe(s, row).directionDeg, 40);
  row.horizontal = {60, 0, 0};
  EXPECT_EQ(observe(s, row).directionDeg, 360);
}

}  // namespace
}  // namespace tessarel
