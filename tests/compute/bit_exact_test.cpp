// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The arithmetic of one survey row and one resection, bit for bit. Every
// expected value was computed apart from this program, in Python (the same
// IEEE doubles and C library), with the formulas in the order written in
// survey.h and resection.h; the printed values were rounded from the exact
// binary value, half away from zero. Each row was found by trying so that
// one change alters it: the full pi in place of the 10-digit one in the
// survey's direction (or the 10-digit one in the resection) changes a
// printed digit; adding the minutes and seconds of the circle reading to A
// after its degrees, or adding the terms of H in another order, changes the
// value's last bits.

#include <gtest/gtest.h>

#include "compute/resection.h"
#include "compute/survey.h"
#include "formats/fields.h"

namespace tessarel {
namespace {

struct Expected {
  double x, y, h;
  const char *px, *py, *ph;  // as printed, 3 decimals
};

void expectExactly(const Point& p, const Expected& e) {
  EXPECT_EQ(p.x, e.x);
  EXPECT_EQ(p.y, e.y);
  EXPECT_EQ(p.h, e.h);
  EXPECT_EQ(fixedText(p.x, 3), e.px);
  EXPECT_EQ(fixedText(p.y, 3), e.py);
  EXPECT_EQ(fixedText(p.h, 3), e.ph);
}

TEST(BitExact, SurveyRows) {
  StationSetup setup;
  setup.station = {593500.000, 2325500.000, 215.700};  // BazaJKT0, oriented on Helen
  setup.instrumentHeightM = 1.620;
  setup.zeroPlaceDeg = DmsReading{89, 59, 55}.decimalDegrees();
  setup.orientation = orient(setup.station, {588240.000, 2254100.000, 325.000});
  struct Case {
    const char* pins;
    Observation row;
    Expected expected;
  };
  const Case cases[] = {
      {"10-digit pi in the direction",
       {{323, 44, 56}, 587.537, 1.114, {85, 29, 58}},
       {593119.8774999875, 2325054.374141272, 262.2951026850551, "593119.877", "2325054.374", "262.295"}},
      {"degrees added to A first",
       {{297, 0, 46}, 622.168, 1.556, {89, 44, 5}},
       {592926.4499710124, 2325258.908371727, 218.6295276733333, "592926.450", "2325258.908", "218.630"}},
      {"order of the terms of H",
       {{9, 35, 50}, 388.568, 0.941, {80, 28, 2}},
       {593535.9553555463, 2325118.4867115966, 280.72116193924757, "593535.955", "2325118.487", "280.721"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pins);
    expectExactly(observe(setup, c.row).point, c.expected);
  }
}

TEST(BitExact, Resections) {
  const Point mark{593951.780, 2325309.070, 205.321};       // pp2222
  const Point reflector{593350.650, 2325201.120, 235.222};  // pp5555
  struct Case {
    const char* pins;
    ResectionMeasurement m;
    Expected expected;
  };
  const Case cases[] = {
      {"full pi",
       {{307, 6, 35}, 375.687, 1.825, {92, 35, 37}, 1.622, {90, 0, 6}},
       {593235.0094999704, 2325558.1625086237, 252.4145190503823, "593235.009", "2325558.163", "252.415"}},
      {"A + gamma, then beta",
       {{323, 49, 27}, 301.6, 1.089, {95, 59, 3}, 1.67, {90, 0, 6}},
       {593130.7300684538, 2325405.1045011636, 266.0751692091833, "593130.730", "2325405.105", "266.075"}},
      {"order of the terms of H",
       {{264, 37, 1}, 345.407, 0.492, {94, 43, 26}, 1.524, {90, 0, 6}},
       {593519.3084040484, 2325501.2062414377, 262.6256482723403, "593519.308", "2325501.206", "262.626"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pins);
    const std::optional<ResectedStation> r = resect(mark, reflector, c.m);
    ASSERT_TRUE(r);
    expectExactly(r->station, c.expected);
  }
}

}  // namespace
}  // namespace tessarel
