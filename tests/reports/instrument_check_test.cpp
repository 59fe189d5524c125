// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The survey's points against the instrument's: differences to the
// millimetre, the tolerance in plan and in height with its edge, names with
// the blanks of their fields, points computed twice, and the instrument's
// points the survey did not compute.

#include "reports/instrument_check.h"

#include <gtest/gtest.h>

namespace tessarel::instrument_check {
namespace {

TEST(InstrumentCheck, DifferencesAgainstTheTolerance) {
  struct Case {
    const char* what;
    Point computed, instrument;
    double dX, dY, dH;
    bool over;
  };
  const Case cases[] = {
      {"equal", {1000, 2000, 100}, {1000, 2000, 100}, 0, 0, 0, false},
      {"a millimetre each way", {1000.001, 1999.999, 100.001}, {1000, 2000, 100}, 0.001, -0.001, 0.001, false},
      {"height exactly at the tolerance", {1000, 2000, 99.99}, {1000, 2000, 100}, 0, 0, -0.010, false},
      {"a target height 1 cm off", {1000, 2000, 99.989}, {1000, 2000, 100}, 0, 0, -0.011, true},
      // 8 mm and 8 mm: neither alone over 10 mm, the plan distance 11.3 mm is.
      {"plan over, each axis under", {1000.008, 2000.008, 100}, {1000, 2000, 100}, 0.008, 0.008, 0, true},
      {"plan 6 and 8 mm: exactly 10 mm", {1000.006, 2000.008, 100}, {1000, 2000, 100}, 0.006, 0.008, 0, false},
      {"large coordinates",
       {6123456.789, 512345.678, 1234.5},
       {6123456.788, 512345.679, 1234.5},
       0.001,
       -0.001,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Comparison result = compare({{"      P1", c.computed}}, {{"P1", c.instrument}});
    ASSERT_EQ(result.compared.size(), 1u);
    const Difference& d = result.compared[0];
    EXPECT_EQ(d.name, "P1");
    EXPECT_DOUBLE_EQ(d.dX, c.dX);
    EXPECT_DOUBLE_EQ(d.dY, c.dY);
    EXPECT_DOUBLE_EQ(d.dH, c.dH);
    EXPECT_EQ(d.over, c.over);
    EXPECT_TRUE(result.notComputed.empty());
  }
}

TEST(InstrumentCheck, PointsComputedTwiceOrNotAtAll) {
  // P1 computed from two stations, the second time 2 cm off; P9 of the
  // instrument never computed; Q computed but unknown to the instrument.
  const Comparison result = compare({{"P1", {10, 20, 5}}, {"Q", {0, 0, 0}}, {"P1", {10.02, 20, 5}}},
                                    {{"P9", {1, 1, 1}}, {"P1", {10, 20, 5}}});
  ASSERT_EQ(result.compared.size(), 2u);
  EXPECT_FALSE(result.compared[0].over);
  EXPECT_TRUE(result.compared[1].over);
  EXPECT_DOUBLE_EQ(result.compared[1].dX, 0.02);
  EXPECT_EQ(result.overCount(), 1u);
  EXPECT_EQ(result.notComputed, std::vector<std::string>{"P9"});

  // Sighted twice and listed twice by the instrument (a point measured again
  // with another code): occurrence by occurrence, not both with the first.
  const Comparison again = compare({{"T", {1, 1, 1}}, {"T", {2, 2, 2}}}, {{"T", {1, 1, 1}}, {"T", {2, 2, 2}}});
  ASSERT_EQ(again.compared.size(), 2u);
  EXPECT_EQ(again.overCount(), 0u);
  // Listed twice, computed once (the survey stopped): the second is named.
  const Comparison stopped = compare({{"T", {1, 1, 1}}}, {{"T", {1, 1, 1}}, {"T", {2, 2, 2}}});
  EXPECT_EQ(stopped.overCount(), 0u);
  EXPECT_EQ(stopped.notComputed, std::vector<std::string>{"T"});
}

TEST(InstrumentCheck, ListAndPane) {
  const Comparison result = compare({{"P1", {10, 20, 5}}, {"P2", {10, 20, 4.9}}},
                                    {{"P1", {10, 20, 5}}, {"P2", {10, 20, 5}}, {"P3", {0, 0, 0}}});
  const std::vector<std::string> list = listLines(result, "PluzLeicaInstr.txt");
  const std::vector<std::string> expectedList = {
      "Сравнение с координатами, вычисленными прибором (PluzLeicaInstr.txt), допуск 0.010 м",
      "   Точка        dX        dY        dH   (вычислено минус прибор, м)",
      "      P1     0.000     0.000     0.000",
      "      P2     0.000     0.000    -0.100  превышен допуск",
      "Сравнено точек: 2, с расхождением более допуска: 1",
      "Точки прибора, не вычисленные съемкой (1): P3",
  };
  EXPECT_EQ(list, expectedList);
  // The pane shows the points over the tolerance only.
  const std::vector<std::string> pane = paneLines(result, "PluzLeicaInstr.txt");
  const std::vector<std::string> expectedPane = {expectedList[0], expectedList[4], expectedList[1],
                                                 expectedList[3], expectedList[5]};
  EXPECT_EQ(pane, expectedPane);

  // Nothing in common: said, so that a file of another job is noticed.
  const Comparison none = compare({{"A", {0, 0, 0}}}, {{"B", {0, 0, 0}}});
  const std::vector<std::string> nonePane = paneLines(none, "PluzLeicaInstr.txt");
  ASSERT_EQ(nonePane.size(), 4u);
  EXPECT_EQ(nonePane[1], "Сравнено точек: 0, с расхождением более допуска: 0");
  EXPECT_NE(nonePane[2].find("проверьте"), std::string::npos);
}

}  // namespace
}  // namespace tessarel::instrument_check
