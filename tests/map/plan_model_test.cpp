// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The plan model: what the plan of a run shows, where, and what a view of it
// picks (marks in view, the mark under a click, the labels that fit).

#include "map/plan_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/files.h"
#include "commands/session.h"
#include "commands/test_example.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"
#include "support/test_example_files.h"

namespace tessarel::map {
namespace {

PlacedPoint placed(std::string name, double x, double y, PointKind kind = PointKind::Surveyed, double h = 0) {
  PlacedPoint p;
  p.name = std::move(name);
  p.position = {x, y, h};
  p.kind = kind;
  return p;
}

// The first number of a list's count line.
std::size_t countLine(const std::string& file) { return std::stoul(files::loadLines(file).at(0)); }

// Station blocks of the normalised field file: runs of lines between blank ones.
std::size_t stationBlocks(const std::string& file) {
  std::size_t blocks = 0;
  bool inBlock = false;
  for (const std::string& line : files::loadLines(file)) {
    const bool blank = line.find_first_not_of(' ') == std::string::npos;
    if (!blank && !inBlock) ++blocks;
    inBlock = !blank;
  }
  return blocks;
}

TEST(PlanModel, TheTestExampleComputedByBothCommands) {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session{ui};
  test::pickTheTestExample(session.fMain);
  session.click(session.fMain.Button3);
  session.click(session.fMain.Button16);

  const PlanModel model(readResults());
  // Counts as the lists and the field file state them.
  EXPECT_EQ(model.count(MarkKind::ControlTriangle), countLine("ob.cat"));
  EXPECT_EQ(model.count(MarkKind::SurveyedPoint), countLine("Taheo"));
  EXPECT_EQ(model.count(MarkKind::ResectedStation), countLine("Oluz"));
  EXPECT_EQ(model.count(MarkKind::Station), stationBlocks("Tah_Leica405.dat"));
  EXPECT_EQ(model.count(StrokeKind::Orientation), model.count(MarkKind::Station));
  EXPECT_EQ(model.count(StrokeKind::Sight), model.count(MarkKind::SurveyedPoint));
  EXPECT_EQ(model.count(StrokeKind::TriangleSide), 3 * model.count(MarkKind::ResectedStation));

  // Helen, far to the south-west, is the corner of the bounds; every mark is
  // inside and each other edge is touched by a mark.
  const PlanBounds& b = model.bounds();
  EXPECT_DOUBLE_EQ(b.minX, 588240.0);
  EXPECT_DOUBLE_EQ(b.minY, 2254100.0);
  bool touchesMaxX = false, touchesMaxY = false;
  for (const PlanMark& m : model.marks()) {
    EXPECT_TRUE(b.contains(m.x, m.y));
    touchesMaxX |= m.x == b.maxX;
    touchesMaxY |= m.y == b.maxY;
  }
  EXPECT_TRUE(touchesMaxX && touchesMaxY);

  // The orientation line of BazaJKT0 to Helen, as the catalog places them.
  int found = 0;
  for (const PlanStroke& s : model.strokes())
    found += s.kind == StrokeKind::Orientation && s.x1 == 593500.0 && s.y1 == 2325500.0 && s.x2 == 588240.0 &&
             s.y2 == 2254100.0;
  EXPECT_EQ(found, 1);

  // North up, east right: Helen lies south-west of BazaJKT0, so left of it
  // and lower on the screen; a view that fits shows both.
  const PlanViewport view = fitView(b, 0, 0, 800, 600, 20);
  EXPECT_LT(view.column(588240, 2254100), view.column(593500, 2325500));
  EXPECT_GT(view.row(588240, 2254100), view.row(593500, 2325500));
  for (const PlanMark& m : model.marks()) {
    EXPECT_GE(view.column(m.x, m.y), 19.999);
    EXPECT_LE(view.column(m.x, m.y), 780.001);
    EXPECT_GE(view.row(m.x, m.y), 19.999);
    EXPECT_LE(view.row(m.x, m.y), 580.001);
  }

  // A click on BazaJKT0 finds its station mark (over the catalog's triangle).
  const auto hit = model.hitTest(593500.3, 2325499.8, 2);
  ASSERT_TRUE(hit);
  EXPECT_EQ(model.name(model.marks()[*hit]), "BazaJKT0");
  EXPECT_EQ(model.marks()[*hit].kind, MarkKind::Station);
  EXPECT_EQ(model.heightText(model.marks()[*hit]), "215.700");
  EXPECT_EQ(model.describe(*hit),
            "станция съемки BazaJKT0:  X 593500.000  Y 2325500.000  H 215.700;  ориентир Helen;  "
            "Tah_Leica405.dat, строка 1");

  // A surveyed point: its station and the row of the field file it came from.
  const auto two = model.hitTest(593550.010, 2325398.486, 0.01);
  ASSERT_TRUE(two);
  const std::string row =
      files::loadLines("Tah_Leica405.dat").at(model.pointOf(model.marks()[*two]).sourceLine - 1);
  EXPECT_EQ(row.substr(0, 8), "       2");
  EXPECT_NE(model.describe(*two).find("станция BazaJKT0"), std::string::npos) << model.describe(*two);
  EXPECT_NE(model.describe(*two).find("Tah_Leica405.dat, строка " +
                                      std::to_string(model.pointOf(model.marks()[*two]).sourceLine)),
            std::string::npos)
      << model.describe(*two);
}

TEST(PlanModel, EmptyAndDegenerateInputsGiveASensibleView) {
  struct Case {
    const char* what;
    std::vector<PlacedPoint> points;
  };
  const double far = 1e7;
  const Case cases[] = {
      {"nothing computed", {}},
      {"a single point", {placed("A", 100, 200)}},
      {"points on one north-south line", {placed("A", 0, 5), placed("B", 500, 5), placed("C", 1000, 5)}},
      {"points on one east-west line", {placed("A", 7, 0), placed("B", 7, 300)}},
      {"coordinates of 10^7 m", {placed("A", far, far), placed("B", far + 0.5, far + 0.25)}},
      {"the same place twice", {placed("A", 3, 3, PointKind::Control), placed("A", 3, 3, PointKind::Station)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Results results;
    results.points = c.points;
    results.lines.push_back({0, 7, LineKind::Sight});  // an end that is no point: skipped
    const PlanModel model(results);
    EXPECT_EQ(model.marks().size(), c.points.size());
    EXPECT_TRUE(model.strokes().empty());
    EXPECT_EQ(model.empty(), c.points.empty());

    const PlanViewport view = fitView(model.bounds(), 0, 0, 640, 480, 10);
    ASSERT_TRUE(std::isfinite(view.metresPerPixel) && view.metresPerPixel > 0);
    // The view spans at least the smallest extent and at most what the
    // points need, and every point is in it and found through the index.
    EXPECT_GE(view.metresPerPixel * 620, kMinimumExtent * 0.999);
    EXPECT_EQ(model.marksIn(view.visible()).size(), c.points.size());
    for (const PlanMark& m : model.marks()) {
      EXPECT_NEAR(view.northAt(view.column(m.x, m.y), view.row(m.x, m.y)), m.x, 1e-6);
      EXPECT_NEAR(view.eastAt(view.column(m.x, m.y), view.row(m.x, m.y)), m.y, 1e-6);
      EXPECT_TRUE(model.hitTest(m.x, m.y, view.metresPerPixel * 4).has_value());
    }
    EXPECT_LE(model
                  .labelsFor(
                      view, [](std::size_t) { return 60.0; }, 24, 20, 4, 100)
                  .size(),
              c.points.size());
    EXPECT_GE(gridStep(view.metresPerPixel, 80), view.metresPerPixel * 80);
  }
}

TEST(PlanModel, TheIndexFindsWhatAScanOfAllMarksFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> north(6000000, 6002000), east(400000, 403000);
  Results results;
  for (int i = 0; i < 20000; ++i) results.points.push_back(placed(std::to_string(i), north(random), east(random)));
  // A cluster, and a far-off mark that stretches the bounds.
  for (int i = 0; i < 2000; ++i) results.points.push_back(placed("c", 6001000 + i * 1e-3, 401000));
  results.points.push_back(placed("far", 5900000, 300000, PointKind::Control));
  const PlanModel model(results);

  for (int q = 0; q < 200; ++q) {
    const double x = north(random), y = east(random), radius = q % 2 ? 5 : 40;
    std::optional<std::size_t> nearest;
    double best = radius;
    PlanBounds area;
    area.include(x - radius, y - radius);
    area.include(x + radius, y + radius);
    std::size_t inArea = 0;
    for (std::size_t i = 0; i < model.marks().size(); ++i) {
      const PlanMark& m = model.marks()[i];
      inArea += area.contains(m.x, m.y);
      const double d = std::hypot(m.x - x, m.y - y);
      if (d <= best) {
        best = d;
        nearest = i;
      }
    }
    EXPECT_EQ(model.marksIn(area).size(), inArea);
    const auto hit = model.hitTest(x, y, radius);
    ASSERT_EQ(hit.has_value(), nearest.has_value());
    if (hit) {
      EXPECT_DOUBLE_EQ(std::hypot(model.marks()[*hit].x - x, model.marks()[*hit].y - y), best);
    }
  }
  EXPECT_EQ(model.marksIn(model.bounds()).size(), model.marks().size());
}

// Labels of the window: none over another, none cut by the view's edge.
void expectApartAndInView(const std::vector<ShownLabel>& labels, const PlanViewport& view) {
  for (std::size_t a = 0; a < labels.size(); ++a) {
    const ShownLabel& p = labels[a];
    EXPECT_TRUE(p.left >= view.left && p.top >= view.top && p.left + p.width <= view.left + view.width &&
                p.top + p.height <= view.top + view.height)
        << p.mark << " cut by the edge";
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      const ShownLabel& q = labels[b];
      const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left || p.top + p.height <= q.top ||
                         q.top + q.height <= p.top;
      EXPECT_TRUE(apart) << p.mark << " over " << q.mark;
    }
  }
}

TEST(PlanModel, LabelsThinOutByPriorityWhenZoomedOutAndNeverOverlap) {
  // A row of surveyed points 1 m apart, with a station in the middle.
  Results results;
  for (int i = 0; i < 200; ++i) results.points.push_back(placed("p" + std::to_string(i), 0, i));
  results.points.push_back(placed("S", 0, 100.2, PointKind::Station));
  const PlanModel model(results);
  const double width = 50, height = 20;
  const auto fixed = [&](std::size_t) { return width; };

  for (const double metresPerPixel : {0.01, 0.1, 1.0, 100.0}) {
    SCOPED_TRACE(metresPerPixel);
    PlanViewport view;
    view.centreX = 0;
    view.centreY = 100;
    view.width = 1000;
    view.height = 400;
    view.metresPerPixel = metresPerPixel;
    const auto labels = model.labelsFor(view, fixed, height, 10, 2, 10000);
    ASSERT_FALSE(labels.empty());
    // The station is the first label whenever it is in view.
    EXPECT_EQ(model.marks()[labels.front().mark].kind, MarkKind::Station);
    const std::size_t inView = model.marksIn(view.visible()).size();
    const std::size_t room = static_cast<std::size_t>(view.width / width) + 1;
    EXPECT_LE(labels.size(), std::min(inView, room));
    if (metresPerPixel * width < 1) {
      // Room for all but the one beside the station and the one at the
      // view's right edge, whose label would be cut there and whose left
      // side its neighbour's label takes.
      EXPECT_GE(labels.size() + 2, inView);
    }
    expectApartAndInView(labels, view);
  }
  PlanViewport view = fitView(model.bounds(), 0, 0, 1000, 400, 0);
  EXPECT_EQ(model.labelsFor(view, fixed, height, 10, 2, 3).size(), 3u);
}

TEST(PlanModel, WindowLabelsAreAsWideAsTheirTextAndMoveLeftAtTheEdge) {
  // Points 30 px apart in a row: short labels (24 px) all fit, a long one
  // (70 px) takes the room of the next two, and at the view's right edge a
  // label goes left of its mark, or is not shown when it fits at neither side.
  Results results;
  const char* names[] = {"p0", "p1", "p2", "p3", "long", "p5", "p6", "edge"};
  const double easts[] = {0, 3, 6, 9, 12, 15, 18, 27};
  for (int i = 0; i < 8; ++i) results.points.push_back(placed(names[i], 0, easts[i]));
  const PlanModel model(results);
  const auto width = [&](std::size_t i) { return model.name(model.marks()[i]) == "long" ? 70.0 : 24.0; };
  PlanViewport view;
  view.centreX = 0;
  view.centreY = 13.5;
  view.metresPerPixel = 0.1;  // the first point at 10 px, the last at 280 px
  view.width = 290;
  view.height = 100;
  std::vector<ShownLabel> labels = model.labelsFor(view, width, 20, 10, 2, 100);
  expectApartAndInView(labels, view);
  std::vector<std::string> shown;
  for (const ShownLabel& l : labels) shown.push_back(model.name(model.marks()[l.mark]));
  EXPECT_EQ(shown, (std::vector<std::string>{"p0", "p1", "p2", "p3", "long", "edge"}));
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_DOUBLE_EQ(labels[0].left, 12);
  EXPECT_DOUBLE_EQ(labels[4].width, 70);
  EXPECT_DOUBLE_EQ(labels[5].left, 280 - 2 - 24);
  // What the view draws over the plan (its scale bar) keeps the labels off:
  // p0's, under it at the right and cut by the edge at the left, is not
  // shown; p1's just clears it.
  labels = model.labelsFor(view, width, 20, 10, 2, 100, {PageBox{11, 0, 30, 100}});
  expectApartAndInView(labels, view);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(model.name(model.marks()[labels[0].mark]), "p1");
  EXPECT_DOUBLE_EQ(labels[0].left, 42);
  for (const ShownLabel& l : labels) EXPECT_TRUE(l.left >= 41 || l.left + l.width <= 11) << l.mark;
  // In a view 20 px wide round one mark, a 24 px label fits at neither side.
  view.width = 20;
  view.centreY = 0;
  EXPECT_TRUE(model.labelsFor(view, width, 20, 10, 2, 100).empty());

  // A station set up on its catalog point (same name and height): one
  // label names both, though there is room for two; another name at the
  // same place has its own.
  Results station;
  station.points = {placed("S", 0, 0, PointKind::Control), placed("S", 0, 0, PointKind::Station)};
  view.width = 290;
  EXPECT_EQ(PlanModel(station).labelsFor(view, width, 20, 10, 2, 100).size(), 1u);
  station.points[1].name = "S_2";
  EXPECT_EQ(PlanModel(station).labelsFor(view, width, 20, 10, 2, 100).size(), 2u);
  // With the mark's row taken at both sides and below (a strip of the
  // view's furniture), the label goes above it at the right.
  station.points.resize(1);
  labels = PlanModel(station).labelsFor(view, width, 20, 10, 2, 100, {PageBox{0, 50, 290, 5}});
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_GT(labels[0].left, 145);
  EXPECT_LE(labels[0].top + labels[0].height, 50);
}

TEST(PlanModel, GridStepAndScaleBarAreRoundNumbers) {
  struct Case {
    double metresPerPixel, pixels, grid, bar;
  };
  // grid: smallest 1/2/5 x 10^k >= m/px * px; bar: largest <= it.
  const Case cases[] = {
      {1, 50, 50, 50},       {0.3, 50, 20, 10},      {2.5, 80, 200, 200},         {0.37, 160, 100, 50},
      {13, 100, 2000, 1000}, {0.001, 60, 0.1, 0.05}, {1000, 150, 200000, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metresPerPixel);
    EXPECT_DOUBLE_EQ(gridStep(c.metresPerPixel, c.pixels), c.grid);
    EXPECT_DOUBLE_EQ(scaleBarLength(c.metresPerPixel, c.pixels), c.bar);
  }
}

TEST(PlanViewport, ZoomKeepsThePointUnderThePointerAndPanFollowsIt) {
  PlanViewport view;
  view.centreX = 6000000;
  view.centreY = 400000;
  view.metresPerPixel = 0.5;
  view.left = 10;
  view.top = 20;
  view.width = 800;
  view.height = 600;
  const double north = view.northAt(700, 90), east = view.eastAt(700, 90);
  view.zoomAt(700, 90, 2.5);
  EXPECT_DOUBLE_EQ(view.metresPerPixel, 0.2);
  EXPECT_NEAR(view.column(north, east), 700, 1e-6);
  EXPECT_NEAR(view.row(north, east), 90, 1e-6);
  // Dragging 30 px right and 40 px down moves the point with the pointer.
  view.pan(30, 40);
  EXPECT_NEAR(view.column(north, east), 730, 1e-6);
  EXPECT_NEAR(view.row(north, east), 130, 1e-6);
  // Screen right is east, up is north.
  EXPECT_GT(view.eastAt(500, 300), view.eastAt(400, 300));
  EXPECT_GT(view.northAt(400, 200), view.northAt(400, 300));
}

}  // namespace
}  // namespace tessarel::map
