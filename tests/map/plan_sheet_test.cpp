// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The plan sheet's choices: the scale and paper a user names, the standard
// scale that fits, where the sheet is centred, and its title block.

#include "commands/plan_particulars.h"
#include "map/plan_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/errors.h"
#include "commands/session.h"
#include "support/recording_ui.h"

namespace tessarel::map {
namespace {

PlacedPoint placed(double x, double y, PointKind kind = PointKind::Surveyed) {
  PlacedPoint p;
  p.name = "P";
  p.position = {x, y, 0};
  p.kind = kind;
  return p;
}

TEST(PlanSheet, ScaleAndPaperAsTheUserNamesThem) {
  EXPECT_EQ(parseScale("1:1000"), 1000.0);
  EXPECT_EQ(parseScale("1:500"), 500.0);
  EXPECT_EQ(parseScale("FIT"), std::nullopt);
  for (const char* bad : {"1000", "1:", "1:0", "1:-5", "1:1e3", "2:1000", "1:99999999", "", "fit "}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseScale(bad), CommandError);
  }

  struct Case {
    const char* text;
    Paper paper;
    bool landscape;
  };
  for (const Case& c : {Case{"A4", Paper::A4, false}, Case{"a3", Paper::A3, false},
                        Case{"A3-landscape", Paper::A3, true}, Case{"A4-Portrait", Paper::A4, false}}) {
    SCOPED_TRACE(c.text);
    const SheetOptions o = parsePaper(c.text);
    EXPECT_EQ(o.paper, c.paper);
    EXPECT_EQ(o.landscape, c.landscape);
  }
  for (const char* bad : {"A5", "A4-sideways", "A4landscape", ""}) EXPECT_THROW(parsePaper(bad), CommandError);
  try {
    parseScale("1:abc");
  } catch (const CommandError& e) {
    EXPECT_NE(std::string(e.what()).find("1:abc"), std::string::npos);
  }
}

TEST(PlanSheet, FitTakesTheSmallestStandardScaleThatHoldsThePlan) {
  // 700 m east by 300 m north.
  Results results;
  results.points = {placed(1000, 5000), placed(1300, 5700)};
  const PlanModel model(results);
  for (const bool landscape : {false, true}) {
    for (const Paper paper : {Paper::A4, Paper::A3}) {
      const SheetLayout layout = layoutSheet({paper, landscape, std::nullopt}, model);
      SCOPED_TRACE(layout.scale);
      // The map at this scale holds the extent; at the next smaller one it does not.
      const auto fits = [&](double scale) {
        return 700 <= (layout.map.width - 10) * scale / 1000 && 300 <= (layout.map.height - 10) * scale / 1000;
      };
      EXPECT_TRUE(fits(layout.scale));
      const auto& standard = standardScales();
      const auto at = std::find(standard.begin(), standard.end(), layout.scale);
      ASSERT_NE(at, standard.end());
      if (at != standard.begin()) {
        EXPECT_FALSE(fits(*(at - 1)));
      }
      EXPECT_DOUBLE_EQ(layout.centreX, 1150);
      EXPECT_DOUBLE_EQ(layout.centreY, 5350);
      // The map, the legend and the title block lie inside the frame, the
      // frame inside the page.
      EXPECT_NEAR(layout.title.top + layout.title.height, layout.frame.top + layout.frame.height, 1e-9);
      EXPECT_NEAR(layout.legend.width + layout.title.width, layout.frame.width, 1e-9);
      EXPECT_LE(layout.frame.left + layout.frame.width, layout.pageWidth);
      EXPECT_LE(layout.frame.top + layout.frame.height, layout.pageHeight);
      EXPECT_EQ(layout.pageWidth > layout.pageHeight, landscape);
    }
  }
}

TEST(PlanSheet, AtAGivenScaleTheSheetCentresOnTheWorkNotOnAFarMark) {
  // Five points of a site and one orientation mark 70 km away.
  Results results;
  results.points = {placed(100, 200), placed(110, 190), placed(120, 230),
                    placed(90, 210),  placed(105, 205), placed(-60000, -70000, PointKind::Control)};
  const PlanModel model(results);
  const SheetLayout layout = layoutSheet({Paper::A4, false, 1000.0}, model);
  EXPECT_EQ(layout.scale, 1000.0);
  // The upper medians of -60000, 90, 100, 105, 110, 120 and of -70000, 190,
  // 200, 205, 210, 230.
  EXPECT_DOUBLE_EQ(layout.centreX, 105);
  EXPECT_DOUBLE_EQ(layout.centreY, 205);
  // 1 mm of paper is 1 m of ground at 1:1000: the view's centre is the map's.
  const PlanViewport view = sheetViewport(layout, 10);
  EXPECT_DOUBLE_EQ(view.metresPerPixel, 0.1);
  EXPECT_NEAR(view.column(105, 205), (layout.map.left + layout.map.width / 2) * 10, 1e-9);
  EXPECT_NEAR(view.row(105, 205), (layout.map.top + layout.map.height / 2) * 10, 1e-9);
}

TEST(PlanSheet, TheTitleBlockCarriesTheParticularsOfTheMainWindow) {
  test::RecordingUi ui;
  Session session{ui};
  session.fMain.Edit6.text = "Объект А";
  session.fMain.Edit9.text = "  Подрядчик Б ";
  const Particulars p = planParticularsOf(session.fMain);
  EXPECT_EQ(p.object, "Объект А");
  EXPECT_EQ(p.contractor, "  Подрядчик Б ");
  EXPECT_EQ(p.location, session.fMain.Edit7.text);
  EXPECT_EQ(p.customer, session.fMain.Edit8.text);
  EXPECT_EQ(p.computedBy, session.fMain.Edit12.text);
  EXPECT_EQ(p.checkedBy, session.fMain.Edit13.text);
  ASSERT_EQ(p.date.size(), 10u);
  EXPECT_EQ(p.date[2], '.');
  EXPECT_EQ(p.date[5], '.');

  const auto rows = titleRows(p, 2000);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().text, "Объект А");
  EXPECT_EQ(rows.back().text, "1:2000");
}

}  // namespace
}  // namespace tessarel::map
