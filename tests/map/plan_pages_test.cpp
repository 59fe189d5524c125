// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The pages of the plan: the sheet grid and its numbers, the fit that leaves
// far points off by name, the grid coordinates in the margin, and the labels
// (every mark labelled on its sheet, inside the map, none over another).

#include "map/plan_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "commands/session.h"
#include "commands/test_example.h"
#include "map/robust_extent.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"
#include "support/test_example_files.h"

namespace tessarel::map {
namespace {

PlacedPoint placed(std::string name, double x, double y, PointKind kind = PointKind::Surveyed,
                   double h = 186.238) {
  PlacedPoint p;
  p.name = std::move(name);
  p.position = {x, y, h};
  p.kind = kind;
  return p;
}

// A generous estimate of a DejaVu Sans text's width: 0.7 of the size per
// character (its widest digits and capitals are narrower).
double estimatedWidth(std::string_view text, double size) {
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xc0) != 0x80;
  return 0.7 * size * static_cast<double>(characters);
}

SheetOptions atScale(double scale, Paper paper = Paper::A4, bool landscape = false) {
  SheetOptions o;
  o.paper = paper;
  o.landscape = landscape;
  o.scale = scale;
  return o;
}

// A site as a surveyor shoots it for 1:500 and 1:1000: stations, each
// sighting points about 12 m apart around it, with its orientation line to a catalog point 71 km off.
Results generatedJob(std::size_t points, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> jitter(-3, 3), height(150, 200);
  Results r;
  r.points.push_back(placed("Far", 640000, 2375000, PointKind::Control, 300));
  const std::size_t side = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(points))));
  for (std::size_t s = 0; s < 4; ++s) {
    r.points.push_back(placed("St" + std::to_string(s + 1), 593500 + 60.0 * (s / 2) + 30,
                              2325500 + 60.0 * (s % 2) + 30, PointKind::Station, height(random)));
    r.lines.push_back({r.points.size() - 1, 0, LineKind::Orientation});
  }
  for (std::size_t i = 0; i < points; ++i) {
    const double x = 593500 + 12.0 * static_cast<double>(i / side) + jitter(random);
    const double y = 2325500 + 12.0 * static_cast<double>(i % side) + jitter(random);
    r.points.push_back(placed(std::to_string(i + 1), x, y, PointKind::Surveyed, height(random)));
    r.lines.push_back({1 + (i % 4), r.points.size() - 1, LineKind::Sight});
  }
  return r;
}

PageBox asBox(const SheetRect& r) { return {r.left, r.top, r.width, r.height}; }

// What every page must hold to: labels inside the map, none over another or
// over a mark; margin texts outside the map, inside the page, none over
// another.
void expectSound(const PlanPage& page, const PlanModel& model) {
  const PageBox map = asBox(page.layout.map);
  const PlanViewport view = sheetViewport(page.layout, 1);
  for (std::size_t i = 0; i < page.labels.size(); ++i) {
    const PageBox& a = page.labels[i].at.box;
    ASSERT_TRUE(within(a, map)) << page.labels[i].name << " cut by the frame";
    for (std::size_t j = i + 1; j < page.labels.size(); ++j)
      ASSERT_FALSE(overlaps(a, page.labels[j].at.box)) << page.labels[i].name << " over " << page.labels[j].name;
    for (std::size_t k : model.marksIn(view.visible())) {
      const PlanMark& m = model.marks()[k];
      const PageBox symbol{view.column(m.x, m.y) - kMarkSize / 2, view.row(m.x, m.y) - kMarkSize / 2, kMarkSize,
                           kMarkSize};
      const PlanMark& own = model.marks()[page.labels[i].mark];
      if (m.x != own.x || m.y != own.y) {  // a mark at the same place (a station on a catalog point) is its own
        ASSERT_FALSE(overlaps(a, symbol)) << page.labels[i].name << " over the mark " << model.name(m);
      }
    }
  }
  std::vector<MarginText> margin(page.gridLabels);
  margin.insert(margin.end(), page.neighbours.begin(), page.neighbours.end());
  const PageBox paper{0, 0, page.layout.pageWidth, page.layout.pageHeight};
  for (std::size_t i = 0; i < margin.size(); ++i) {
    EXPECT_FALSE(overlaps(margin[i].box, map)) << margin[i].text << " over the map";
    EXPECT_TRUE(within(margin[i].box, paper)) << margin[i].text;
    for (std::size_t j = i + 1; j < margin.size(); ++j) {
      EXPECT_FALSE(overlaps(margin[i].box, margin[j].box)) << margin[i].text << " over " << margin[j].text;
    }
  }
  for (const PageSegment& c : page.crosses) {
    EXPECT_TRUE(within({std::min(c.column1, c.column2), std::min(c.row1, c.row2), std::abs(c.column2 - c.column1),
                        std::abs(c.row2 - c.row1)},
                       map));
  }
}

// Every mark on exactly one page of the grid, and there labelled: none
// listed as unplaced, none labelled twice.
void expectEveryMarkLabelledOnce(const std::vector<PlanPage>& pages, const PlanModel& model) {
  std::vector<int> labelled(model.marks().size(), 0);
  std::size_t unplaced = 0;
  for (const PlanPage& page : pages) {
    SCOPED_TRACE("sheet " + std::to_string(page.number));
    if (!page.unplaced.empty()) std::cout << "without a label: " << namesOf(model, page.unplaced) << "\n";
    unplaced += page.unplaced.size();
    EXPECT_TRUE(page.leftOut.empty());
    expectSound(page, model);
    for (const PageLabel& l : page.labels) {
      ++labelled[l.mark];
      for (std::size_t same : l.alike) ++labelled[same];
    }
    for (std::size_t mark : page.unplaced) ++labelled[mark];
  }
  EXPECT_EQ(unplaced, 0u);
  for (std::size_t i = 0; i < labelled.size(); ++i) EXPECT_EQ(labelled[i], 1) << model.name(model.marks()[i]);
}

TEST(PlanPages, SheetsOfAJobTwoRowsByThreeColumnsNumberedWithTheirNeighbours) {
  // A4 portrait: a 150 x 200 mm map, at 1:500 75 m east by 100 m north.
  EXPECT_EQ(mapSize(atScale(500)).width, 150);
  EXPECT_EQ(mapSize(atScale(500)).height, 200);
  EXPECT_DOUBLE_EQ(sheetGround(500, 500, 500).east, 250);  // the 50 x 50 cm frame at 1:500
  Results r;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      r.points.push_back(placed("R" + std::to_string(row) + "C" + std::to_string(column), 1000 + 100.0 * row + 50,
                                300 + 75.0 * column + 30));
  const PlanModel model(r);
  const std::vector<GridSheet> grid = sheetGrid(model, 500, 150, 200);
  ASSERT_EQ(grid.size(), 6u);
  struct Expected {
    const char* name;
    int north, south, west, east;
  };
  // Reading order: the northern row (R1) first, west to east.
  const Expected expected[] = {{"R1C0", 0, 4, 0, 2}, {"R1C1", 0, 5, 1, 3}, {"R1C2", 0, 6, 2, 0},
                               {"R0C0", 1, 0, 0, 5}, {"R0C1", 2, 0, 4, 6}, {"R0C2", 3, 0, 5, 0}};
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const GridSheet& s = grid[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(s.number, static_cast<int>(i) + 1);
    ASSERT_EQ(s.marks.size(), 1u);
    EXPECT_EQ(model.name(model.marks()[s.marks[0]]), expected[i].name);
    EXPECT_EQ(s.north, expected[i].north);
    EXPECT_EQ(s.south, expected[i].south);
    EXPECT_EQ(s.west, expected[i].west);
    EXPECT_EQ(s.east, expected[i].east);
    // Corners at round coordinates: multiples of 100 m north and 75 m east.
    EXPECT_DOUBLE_EQ(std::fmod(s.extent.minX, 100), 0);
    EXPECT_DOUBLE_EQ(std::fmod(s.extent.minY, 75), 0);
    EXPECT_DOUBLE_EQ(s.extent.maxX - s.extent.minX, 100);
  }
  // The pages say their neighbours in the margin.
  const std::vector<PlanPage> pages = planPages(model, atScale(500), estimatedWidth);
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(sheetNumberText(pages[4]), "5 из 6");
  std::set<std::string> around;
  for (const MarginText& t : pages[4].neighbours) around.insert(t.text);
  EXPECT_EQ(around, (std::set<std::string>{"лист 2", "лист 4", "лист 6"}));
  expectEveryMarkLabelledOnce(pages, model);

  // A corner the user sets moves the grid; a point on a sheet's edge belongs
  // to the sheet north or east of it.
  const std::vector<GridSheet> moved = sheetGrid(model, 500, 150, 200, PlanPoint{1050, 330});
  EXPECT_DOUBLE_EQ(moved.front().extent.minX, 1150);
  EXPECT_DOUBLE_EQ(moved.back().extent.minY, 480);
  EXPECT_EQ(moved.size(), 6u);

  // One sheet alone names the points it leaves out; a number beyond the grid is refused.
  SheetOptions one = atScale(500);
  one.choice = SheetChoice::Number;
  one.sheet = 2;
  const std::vector<PlanPage> second = planPages(model, one, estimatedWidth);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].number, 2);
  EXPECT_EQ(namesOf(model, second[0].leftOut), "R0C0, R0C1, R0C2, R1C0, R1C2");
  one.sheet = 7;
  EXPECT_THROW(planPages(model, one, estimatedWidth), CommandError);
}

TEST(PlanPages, FitLeavesTheFarMarkOffAndNamesIt) {
  struct Case {
    std::vector<PlacedPoint> points;
    std::vector<std::string> leftOff;
  };
  std::vector<PlacedPoint> site;
  for (int i = 0; i < 12; ++i)
    site.push_back(placed("S" + std::to_string(i), 1000 + 7.0 * i, 500 + 13.0 * (i % 5)));
  std::vector<PlacedPoint> withFar(site);
  withFar.push_back(placed("Helen", -70000, -60000, PointKind::Control));
  std::vector<PlacedPoint> twoSites(site);  // two groups 3 km apart: both are the work
  for (int i = 0; i < 12; ++i) twoSites.push_back(placed("T" + std::to_string(i), 4000 + 5.0 * i, 500));
  const Case cases[] = {
      {site, {}},
      {withFar, {"Helen"}},
      {twoSites, {}},
      {{placed("A", 0, 0), placed("B", 71000, 0)}, {}},  // two points: nothing to tell the far one by
  };
  for (const Case& c : cases) {
    Results r;
    r.points = c.points;
    const PlanModel model(r);
    const RobustExtent extent = robustExtent(model);
    std::vector<std::string> names;
    for (std::size_t i : extent.leftOff) names.push_back(model.name(model.marks()[i]));
    EXPECT_EQ(names, c.leftOff);
    const std::vector<PlanPage> pages = planPages(model, SheetOptions{}, estimatedWidth);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].leftOut, extent.leftOff);
    EXPECT_LE(pages[0].layout.scale, c.leftOff.empty() ? 1e6 : 2000.0) << "the far mark made the plan a dot";
    expectSound(pages[0], model);
  }
}

TEST(PlanPages, TheTestExampleAndAGeneratedJobEveryPointLabelledOnItsSheet) {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session{ui};
  test::pickTheTestExample(session.fMain);
  session.click(session.fMain.Button3);
  session.click(session.fMain.Button16);
  const PlanModel example(readResults());
  // Generated jobs of a few hundred points, 12 m apart round four stations.
  const PlanModel generated[] = {PlanModel(generatedJob(300, 27)), PlanModel(generatedJob(400, 5)),
                                 PlanModel(generatedJob(250, 91))};
  std::vector<const PlanModel*> jobs{&example};
  for (const PlanModel& m : generated) jobs.push_back(&m);
  for (const PlanModel* model : jobs) {
    for (const double scale : {500.0, 1000.0}) {
      for (const auto& [paper, landscape] : {std::pair{Paper::A4, false}, std::pair{Paper::A4, true},
                                             std::pair{Paper::A3, false}, std::pair{Paper::A3, true}}) {
        SCOPED_TRACE(std::to_string(model->marks().size()) + " marks at 1:" + std::to_string(scale) +
                     (paper == Paper::A4 ? " A4" : " A3") + (landscape ? " landscape" : ""));
        const std::vector<PlanPage> pages = planPages(*model, atScale(scale, paper, landscape), estimatedWidth);
        expectEveryMarkLabelledOnce(pages, *model);
        if (model != &example) continue;
        // The main station stands on its catalog point: one label names both.
        std::size_t named = 0;
        for (const PlanPage& page : pages)
          for (const PageLabel& l : page.labels) named += l.name == "BazaJKT0";
        EXPECT_EQ(named, 1u);
      }
    }
  }
  // A sheet printed alone names each point it leaves out once, a station
  // on its catalog point too.
  SheetOptions one = atScale(1000);
  one.choice = SheetChoice::Number;
  one.sheet = 1;
  const PlanPage alone = planPages(example, one, estimatedWidth).front();
  std::set<std::string> names;
  for (std::size_t i : alone.leftOut) names.insert(example.name(example.marks()[i]));
  EXPECT_EQ(names.size(), alone.leftOut.size()) << namesOf(example, alone.leftOut);
  EXPECT_EQ(names.count("BazaJKT0"), 1u);
  // The label's height has two decimals, rounded: 186.238 reads 186.24.
  EXPECT_EQ(labelHeight(186.238, 2), "186.24");
  EXPECT_EQ(labelHeight(-0.005, 2), "-0.01");
  EXPECT_EQ(labelHeight(186.238, 3), "186.238");
}

TEST(LabelPlacer, MovesALabelInsideAtTheFrameAndReportsOneWithNoRoom) {
  LabelSpace space;
  space.area = {0, 0, 100, 100};
  space.gap = 1.5;
  // A mark at the right edge: its label goes left of it, inside.
  space.marks = {{98.9, 49, 2, 2}};
  Placement p = placeLabels({{0, 99.9, 50, 10, 4}}, space);
  ASSERT_EQ(p.placed.size(), 1u);
  EXPECT_TRUE(within(p.placed[0].box, space.area));
  EXPECT_LT(p.placed[0].box.right(), 99.9);
  // Right of a mark a line runs: the label keeps off it when it can.
  space.marks = {{49, 49, 2, 2}};
  space.lines = {{50, 0, 50, 100}, {0, 50, 100, 50}};
  p = placeLabels({{0, 50, 50, 10, 4}}, space);
  ASSERT_EQ(p.placed.size(), 1u);
  for (const PageSegment& line : space.lines) EXPECT_FALSE(crosses(line, p.placed[0].box));
  // Eight marks round one, shoulder to shoulder: the ninth label has no room
  // nearby but goes out on a leader; in a map too small for it, none.
  space.lines.clear();
  space.obstacles = {{30, 30, 40, 40}};
  p = placeLabels({{0, 20, 20, 10, 4}}, space);
  ASSERT_EQ(p.placed.size(), 1u);
  EXPECT_FALSE(overlaps(p.placed[0].box, space.obstacles[0]));
  // In the corner of the map, hemmed in by two marks: the label below slid
  // sideways is free, and beats a place further out on a leader.
  space.area = {0, 0, 50, 50};
  space.marks = {{42.9, 3.9, 2.2, 2.2}, {38.9, 2.9, 2.2, 2.2}, {39.4, 7.9, 2.2, 2.2}};
  space.obstacles = {{30, 11.5, 20, 20}};
  p = placeLabels({{0, 44, 5, 8, 4.6}}, space);
  ASSERT_EQ(p.placed.size(), 1u);
  EXPECT_FALSE(p.placed[0].leader);
  EXPECT_DOUBLE_EQ(p.placed[0].box.left, 42);
  EXPECT_DOUBLE_EQ(p.placed[0].box.top, 6.5);
  space.area = {0, 0, 8, 8};
  space.obstacles.clear();
  space.marks = {{3, 3, 2, 2}};
  p = placeLabels({{7, 4, 4, 10, 4}}, space);
  EXPECT_TRUE(p.placed.empty());
  EXPECT_EQ(p.unplaced, std::vector<std::size_t>{7});
}

}  // namespace
}  // namespace tessarel::map
