// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The plan sheet's choices: the scale, paper and sheet a user names, the
// standard scale that fits, where the page's parts lie, and its title block.

#include "map/plan_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "base/errors.h"
#include "commands/plan_particulars.h"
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

SheetOptions paperAt(Paper paper, bool landscape, std::optional<double> scale) {
  SheetOptions o;
  o.paper = paper;
  o.landscape = landscape;
  o.scale = scale;
  return o;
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
  EXPECT_EQ(parseSheetNumber("1"), 1);
  EXPECT_EQ(parseSheetNumber("42"), 42);
  for (const char* bad : {"0", "01", "-1", "1.0", "", "a", "1234567"})
    EXPECT_THROW(parseSheetNumber(bad), CommandError);
  try {
    parseScale("1:abc");
  } catch (const CommandError& e) {
    EXPECT_NE(std::string(e.what()).find("1:abc"), std::string::npos);
  }

  // The grid's origin: north and east of a sheet's corner, or nothing.
  EXPECT_EQ(parseGridOrigin(""), std::nullopt);
  EXPECT_EQ(parseGridOrigin("  "), std::nullopt);
  const std::optional<PlanPoint> origin = parseGridOrigin(" 593450.5\t2325420 ");
  ASSERT_TRUE(origin);
  EXPECT_EQ(origin->x, 593450.5);
  EXPECT_EQ(origin->y, 2325420);
  EXPECT_EQ(parseGridOrigin("-10 0")->x, -10);
  for (const char* bad : {"593450", "593450,5 2325420", "1 2 3", "x 2", "1e9 0", "nan 0"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseGridOrigin(bad), CommandError);
  }
  // Random texts of digits, signs, points, blanks and other bytes: a point
  // within range, nothing, or the error, never anything else.
  std::mt19937 random(11);
  const std::string alphabet = "0123456789 .-+eE,\t\x01\xd0\xb0nNaI";
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    try {
      if (const std::optional<PlanPoint> p = parseGridOrigin(text)) {
        EXPECT_TRUE(std::abs(p->x) <= 1e8 && std::abs(p->y) <= 1e8) << text;
      }
    } catch (const CommandError&) {
    }
  }
  EXPECT_EQ(parseHeightDecimals("2"), 2);
  EXPECT_EQ(parseHeightDecimals("3"), 3);
  for (const char* bad : {"1", "4", "", "2 ", "02"}) EXPECT_THROW(parseHeightDecimals(bad), CommandError);
}

TEST(PlanSheet, FitTakesTheSmallestStandardScaleThatHoldsThePlan) {
  // 700 m east by 300 m north.
  Results results;
  results.points = {placed(1000, 5000), placed(1300, 5700)};
  const PlanModel model(results);
  for (const bool landscape : {false, true}) {
    for (const Paper paper : {Paper::A4, Paper::A3}) {
      const SheetLayout layout = layoutSheet(paperAt(paper, landscape, std::nullopt), model.bounds());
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
      // The map with its margin, the scale line, the legend and the title
      // block lie inside the frame one under another, the frame inside the page.
      EXPECT_NEAR(layout.title.top + layout.title.height, layout.frame.top + layout.frame.height, 1e-9);
      EXPECT_NEAR(layout.legend.width + layout.title.width, layout.frame.width, 1e-9);
      EXPECT_GE(layout.map.top - kMarginBand, layout.frame.top);
      EXPECT_GE(layout.map.left - kMarginBand, layout.frame.left);
      EXPECT_LE(layout.map.left + layout.map.width + kMarginBand, layout.frame.left + layout.frame.width);
      EXPECT_LE(layout.map.top + layout.map.height + kMarginBand, layout.scaleLine.top);
      EXPECT_LE(layout.scaleLine.top + layout.scaleLine.height, layout.title.top);
      // The map's sides are whole 5 cm.
      EXPECT_EQ(std::fmod(layout.map.width, 50), 0);
      EXPECT_EQ(std::fmod(layout.map.height, 50), 0);
      EXPECT_LE(layout.frame.left + layout.frame.width, layout.pageWidth);
      EXPECT_LE(layout.frame.top + layout.frame.height, layout.pageHeight);
      EXPECT_EQ(layout.pageWidth > layout.pageHeight, landscape);
    }
  }
}

TEST(PlanSheet, AtAGivenScaleThePageCentresWhereAsked) {
  const SheetLayout layout = pageLayout(paperAt(Paper::A4, false, 1000.0), 1000, 105, 205);
  EXPECT_EQ(layout.scale, 1000.0);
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

  EXPECT_EQ(p.contract, session.fMain.Edit10.text);
  EXPECT_EQ(p.instrument, "Leica TCR 405 Pover, s/n " + session.fMain.Edit11.text);

  const auto rows = titleRows(p, 2000, "3 из 7");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().text, "Объект А");
  EXPECT_EQ(rows.back().text, "1:2000");
  EXPECT_EQ(rows[rows.size() - 2].text, "3 из 7");
}

}  // namespace
}  // namespace tessarel::map
