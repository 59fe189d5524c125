// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// What the plan draws besides the survey's marks: the conventional signs of
// coded points and free stations, the line styles of the layers (a slope's
// ticks on its right), the line work and contours cut to a view (an arc
// drawn on its circle), the sheets the line work and contours keep, and the
// labels of a sheet with all of it (never over a sign, a contour's height
// never under a point's label) and the legend's rows for it.

#include "map/plan_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "map/conventional_signs.h"
#include "map/line_styles.h"
#include "map/linework/arc.h"
#include "map/plan_legend.h"
#include "map/plan_pages.h"
#include "map/sheet_grid.h"
#include "map/terrain/relief.h"

namespace tessarel::map {
namespace {

PlacedPoint placed(std::string name, double x, double y, PointKind kind = PointKind::Surveyed, double h = 100) {
  PlacedPoint p;
  p.name = std::move(name);
  p.position = {x, y, h};
  p.kind = kind;
  return p;
}

double estimatedWidth(std::string_view text, double size) {
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xc0) != 0x80;
  return 0.7 * size * static_cast<double>(characters);
}

linework::Line line(std::string layer, std::vector<Point> at, bool closed = false) {
  linework::Line l;
  l.code = "X";
  l.layer = std::move(layer);
  l.closed = closed;
  for (const Point& p : at) l.vertices.push_back({"", p, 0, false});
  return l;
}

// A view of 100 x 100 device units at 0.1 m a unit, centred on (500, 500).
PlanViewport viewAt(double x, double y, double metresPerUnit = 0.1) {
  PlanViewport v;
  v.centreX = x;
  v.centreY = y;
  v.metresPerPixel = metresPerUnit;
  v.width = 100;
  v.height = 100;
  return v;
}

TEST(ConventionalSigns, NamesOfTheCodeTableGiveTheirSigns) {
  const struct {
    const char* name;
    PointSign sign;
  } cases[] = {
      {"станция", PointSign::Station},
      {"Пункт", PointSign::ControlPoint},
      {"опорный_пункт", PointSign::ControlPoint},
      {"колодец", PointSign::Manhole},
      {"ЛЮК", PointSign::Manhole},
      {"столб", PointSign::Pole},
      {"опора", PointSign::Pole},
      {"дерево", PointSign::Tree},
      {"отметка_земли", PointSign::SpotHeight},
      {"отметка-земли", PointSign::SpotHeight},
      {"Отметка", PointSign::SpotHeight},
      {"забор", PointSign::None},
      {"куст", PointSign::None},
      {"", PointSign::None},
  };
  for (const auto& c : cases) EXPECT_EQ(signOfName(c.name), c.sign) << c.name;
}

TEST(ConventionalSigns, EverySignStaysInsideTheBoxLabelsKeepOff) {
  for (PointSign s : {PointSign::Station, PointSign::ControlPoint, PointSign::Manhole, PointSign::Pole,
                      PointSign::Tree, PointSign::SpotHeight, PointSign::FreeStation}) {
    EXPECT_FALSE(signParts(s).empty());
    EXPECT_GT(signHalfSize(s), 0.2);
    EXPECT_LE(signHalfSize(s), kMarkSize / 2) << static_cast<int>(s);
  }
  EXPECT_TRUE(signParts(PointSign::None).empty());
}

TEST(LineStyles, LayersOfTheDefaultTableGetTheirStyles) {
  const struct {
    const char* layer;
    LineStyle style;
  } cases[] = {
      {"Заборы", LineStyle::Dashed},
      {"Ограждения", LineStyle::Dashed},
      {"Границы_растительности", LineStyle::Dotted},
      {"Откосы", LineStyle::Ticked},
      {"откосы", LineStyle::Ticked},
      {"Здания", LineStyle::Solid},
      {"Бордюры", LineStyle::Solid},
      {"Гидрография", LineStyle::Solid},
      {"Мой_слой", LineStyle::Solid},
      {"", LineStyle::Solid},
  };
  for (const auto& c : cases) EXPECT_EQ(lineWorkPen(c.layer).style, c.style) << c.layer;
  EXPECT_EQ(lineWorkPen("Гидрография").colour, (Rgb{0, 100, 200}));
  const LinePen fence = lineWorkPen("Заборы");
  EXPECT_GT(fence.dashMm, 0);
  EXPECT_GT(fence.gapMm, 0);
  EXPECT_EQ(contourPen(false).colour, kContourBrown);
  EXPECT_GT(contourPen(true).widthMm, contourPen(false).widthMm);
}

TEST(LineStyles, SlopeTicksStandOnTheRightByTurnsLongAndShort) {
  const LinePen pen = lineWorkPen("Откосы");
  // Eastwards (to the right on the page) 10 mm: the right side is down the page.
  const std::vector<PageSegment> ticks = slopeTicks({{0, 0}, {10, 0}}, false, pen);
  ASSERT_EQ(ticks.size(), static_cast<std::size_t>(std::floor((10 - pen.tickStepMm / 2) / pen.tickStepMm)) + 1);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const PageSegment& t = ticks[i];
    EXPECT_NEAR(t.column1, pen.tickStepMm / 2 + pen.tickStepMm * static_cast<double>(i), 1e-9);
    EXPECT_DOUBLE_EQ(t.row1, 0);
    EXPECT_DOUBLE_EQ(t.column2, t.column1);
    EXPECT_NEAR(t.row2, i % 2 == 0 ? pen.tickMm : pen.shortTickMm, 1e-9);
  }
  // A square walked clockwise on the page has its inside on the right; the
  // ticks go on round the corners and through the closing side.
  const std::vector<PageSegment> inside = slopeTicks({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, pen);
  EXPECT_GE(inside.size(), 32u);
  for (const PageSegment& t : inside) {
    EXPECT_GT(t.column2, 0);
    EXPECT_LT(t.column2, 10);
    EXPECT_GT(t.row2, 0);
    EXPECT_LT(t.row2, 10);
  }
  EXPECT_TRUE(slopeTicks({{0, 0}, {10, 0}}, false, lineWorkPen("Заборы")).empty());
}

TEST(PlanDrawing, LineWorkIsCutToTheViewAndDrawnWithItsLayersPen) {
  Results r;
  r.points.push_back(placed("1", 500, 500));
  PlanModel model(r);
  linework::LineWork work;
  // A fence from inside the view to 30 m east of it; a building wholly inside.
  work.lines.push_back(line("Заборы", {{500, 500, 0}, {500, 530, 0}}));
  work.lines.push_back(line("Здания", {{498, 498, 0}, {498, 502, 0}, {502, 502, 0}, {502, 498, 0}}, true));
  // A slope wholly outside.
  work.lines.push_back(line("Откосы", {{600, 600, 0}, {600, 610, 0}}));
  model.setLineWork(work);
  const PlanViewport view = viewAt(500, 500);
  const PlanDrawing d = planDrawing(model, view, 2, estimatedWidth);
  ASSERT_EQ(d.lineWork.size(), 2u);
  const DrawnLine& fence = d.lineWork[0];
  EXPECT_EQ(fence.pen.style, LineStyle::Dashed);
  EXPECT_DOUBLE_EQ(fence.pen.dashMm, 2 * lineWorkPen("Заборы").dashMm);  // in device units
  ASSERT_EQ(fence.points.size(), 2u);
  EXPECT_DOUBLE_EQ(fence.points[0].column, 50);
  EXPECT_DOUBLE_EQ(fence.points[1].column, 100);  // cut at the view's east edge
  const DrawnLine& building = d.lineWork[1];
  EXPECT_TRUE(building.closed);
  EXPECT_EQ(building.points.size(), 4u);
  EXPECT_TRUE(d.contours.empty());
  EXPECT_EQ(d.segments().size(), 1u + 4u);
}

TEST(PlanDrawing, AnArcIsDrawnOnItsCircleThroughItsMiddlePoint) {
  // Through three points of the circle of radius 5 m round (500, 500): the
  // arc's middle point is on the west side, so the arc bends west whichever
  // way the sign of the bulge is taken: a wrong sign bends it east.
  const Point a{505, 500, 0}, b{500, 495, 0}, c{495, 500, 0};
  const linework::ArcBulges bulges = linework::arcThrough(a, b, c);
  linework::Line arc = line("Бордюры", {a, b, c});
  arc.vertices[0].bulge = bulges.first;
  arc.vertices[1].bulge = bulges.second;
  linework::LineWork work;
  work.lines.push_back(arc);
  PlanModel model{Results{}};
  model.setLineWork(work);
  const PlanViewport view = viewAt(500, 500, 0.2);
  const PlanDrawing d = planDrawing(model, view, 1, estimatedWidth);
  ASSERT_EQ(d.lineWork.size(), 1u);
  const std::vector<PagePoint>& p = d.lineWork[0].points;
  ASSERT_GT(p.size(), 20u);  // in short chords
  const double centreColumn = view.column(500, 500), centreRow = view.row(500, 500);
  for (const PagePoint& q : p) {
    EXPECT_NEAR(std::hypot(q.column - centreColumn, q.row - centreRow), 5 / 0.2, 1e-6);
    EXPECT_LE(q.column, centreColumn + 1e-6);  // the west half only
  }
}

TEST(PlanDrawing, ContoursAreBrownTheIndexOnesThickerAndLabelledInsideTheView) {
  // A plane rising 1 m in 10 m northwards over 100 x 100 m, from 100.25 m:
  // the levels 101 to 110, of which 105 and 110 are index contours.
  TerrainInput input;
  for (int i = 0; i <= 10; ++i)
    for (int k = 0; k <= 10; ++k) input.points.push_back({"", 10.0 * i, 10.0 * k, 100.25 + 1.0 * i, true});
  ContourOptions options;
  options.intervalM = 1;
  PlanModel model{Results{}};
  model.setRelief(std::make_shared<const Relief>(computeRelief(input, options)));
  // At 1:500 in millimetres: the whole plane on a 200 mm view.
  PlanViewport view;
  view.centreX = 50;
  view.centreY = 50;
  view.metresPerPixel = 0.5;
  view.width = 220;
  view.height = 220;
  const PlanDrawing d = planDrawing(model, view, 1, estimatedWidth);
  ASSERT_EQ(d.contours.size(), 10u);
  for (const DrawnLine& c : d.contours) {
    EXPECT_EQ(c.pen.colour, kContourBrown);
    const double h = model.relief()->contourLines()[static_cast<std::size_t>(&c - d.contours.data())].h;
    EXPECT_DOUBLE_EQ(c.pen.widthMm, contourPen(std::fmod(h, 5) == 0).widthMm) << h;
  }
  ASSERT_FALSE(d.contourLabels.empty());
  for (const DrawnText& t : d.contourLabels) {
    EXPECT_TRUE(t.text == "105" || t.text == "110") << t.text;
    EXPECT_TRUE(within(t.bounds, {view.left, view.top, view.width, view.height}));
    EXPECT_EQ(t.colour, kContourBrown);
  }
  // The same view cut to a quarter of the plane keeps only what it shows.
  view.width = view.height = 60;
  for (const DrawnText& t : planDrawing(model, view, 1, estimatedWidth).contourLabels)
    EXPECT_TRUE(within(t.bounds, {view.left, view.top, view.width, view.height})) << t.text;
}

TEST(PlanModelSigns, CodedPointsTakeTheirSignsAndFreeStationsTheirOwn) {
  Results r;
  r.points.push_back(placed("K1", 100, 100, PointKind::Control));
  r.points.push_back(placed("FS", 110, 110, PointKind::Station));
  r.points.back().reference = "*";
  r.points.push_back(placed("ST", 120, 120, PointKind::Station));
  r.points.back().reference = "K1";
  r.points.push_back(placed("5", 105, 105));
  r.points.push_back(placed("6", 106, 106));
  r.points.push_back(placed("7", 107, 107));
  PlanModel model(r);
  linework::LineWork work;
  work.points.push_back({"5", "КОЛ", "Колодцы", {105, 105, 100}, "колодец"});
  work.points.push_back({"6", "ДЕР", "Растительность", {106.0004, 106, 100}, "дерево"});
  work.points.push_back({"7", "КУСТ", "Растительность", {107, 107, 100}, "куст"});    // no sign the plan knows
  work.points.push_back({"8", "СТОЛБ", "Столбы", {105, 105, 100}, "столб"});          // another name at 5's place
  work.points.push_back({"ST", "ОТМ", "Отметки", {120, 120, 100}, "отметка_земли"});  // a station keeps its mark
  model.setLineWork(work);
  const PointSign expected[] = {PointSign::None,    PointSign::FreeStation, PointSign::None,
                                PointSign::Manhole, PointSign::Tree,        PointSign::None};
  ASSERT_EQ(model.marks().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(model.marks()[i].sign, expected[i]) << i;
}

TEST(SheetGridContent, LineWorkAndContoursKeepSheetsTheSurveysLinesDoNot) {
  // At 1:1000 on A4 a sheet shows 150 x 200 m (east x north) of ground.
  SheetOptions a4;
  a4.scale = 1000;
  const MapSize size = mapSize(a4);
  const SheetGround ground = sheetGround(1000, size.width, size.height);
  Results r;
  r.points.push_back(placed("St", ground.north / 2, ground.east / 2, PointKind::Station));
  r.points.push_back(placed("Far", ground.north / 2 + 71000, ground.east / 2, PointKind::Control));
  r.lines.push_back({0, 1, LineKind::Orientation});
  PlanModel model(r);
  // Only the two points' sheets: the 71 km orientation line keeps none between.
  EXPECT_EQ(sheetGrid(model, 1000, size.width, size.height).size(), 2u);
  EXPECT_EQ(planPageCount(model, a4), 2u);

  // A fence from the station's sheet across two more eastwards keeps them.
  linework::LineWork work;
  work.lines.push_back(
      line("Заборы", {{ground.north / 2, ground.east / 2, 0}, {ground.north / 2, ground.east * 2.5, 0}}));
  model.setLineWork(work);
  std::vector<GridSheet> sheets = sheetGrid(model, 1000, size.width, size.height);
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_TRUE(sheets[1].marks.empty() == false);  // the station's sheet, west of the others in reading order
  EXPECT_TRUE(sheets[2].marks.empty());
  EXPECT_TRUE(sheets[3].marks.empty());
  EXPECT_EQ(sheets[1].east, sheets[2].number);
  EXPECT_EQ(sheets[2].east, sheets[3].number);

  // A contour running north over the sheet north of the station keeps it.
  TerrainInput input;
  for (double x : {ground.north * 0.6, ground.north * 1.8})
    for (double y : {ground.east * 0.3, ground.east * 0.7}) input.points.push_back({"", x, y, y / 10, true});
  ContourOptions options;
  options.intervalM = 5;
  PlanModel relief(r);
  relief.setRelief(std::make_shared<const Relief>(computeRelief(input, options)));
  ASSERT_FALSE(relief.relief()->contourLines().empty());
  EXPECT_EQ(sheetGrid(relief, 1000, size.width, size.height).size(), 3u);
}

TEST(SheetLabels, NoLabelOverASignAndNoContourHeightUnderALabel) {
  // A few dozen coded points (manholes, trees) in a plane with contours, a
  // fence through them: every label placed, inside the map, over no mark or
  // sign, and no contour height drawn under a label or a sign.
  Results r;
  linework::LineWork work;
  TerrainInput input;
  for (int i = 0; i < 36; ++i) {
    // Inside one sheet of 75 x 100 m (east x north) at 1:500 on A4.
    const double x = 1000 + 8.0 * (i / 6), y = 2030 + 8.0 * (i % 6), h = 150 + 0.3 * (i / 6) + 0.2 * (i % 6);
    r.points.push_back(placed(std::to_string(i + 1), x, y, PointKind::Surveyed, h));
    work.points.push_back({std::to_string(i + 1), "КОЛ", "Колодцы", {x, y, h}, i % 2 ? "колодец" : "дерево"});
    input.points.push_back({"", x, y, h, true});
  }
  work.lines.push_back(line("Заборы", {{1001, 2026, 0}, {1045, 2074, 0}}));
  PlanModel model(r);
  model.setLineWork(work);
  ContourOptions options;
  options.intervalM = 0.25;
  model.setRelief(std::make_shared<const Relief>(computeRelief(input, options)));
  SheetOptions a4;
  a4.scale = 500;
  const std::vector<PlanPage> pages = planPages(model, a4, estimatedWidth);
  ASSERT_EQ(pages.size(), 1u);
  const PlanPage& page = pages[0];
  EXPECT_FALSE(page.drawing.lineWork.empty());
  EXPECT_FALSE(page.drawing.contours.empty());
  EXPECT_TRUE(page.unplaced.empty());
  EXPECT_EQ(page.labels.size(), r.points.size());
  const PlanViewport view = sheetViewport(page.layout, 1);
  std::vector<PageBox> signs;
  for (const PlanMark& m : model.marks()) {
    EXPECT_NE(m.sign, PointSign::None);
    const double half = signHalfSize(m.sign);
    signs.push_back({view.column(m.x, m.y) - half, view.row(m.x, m.y) - half, 2 * half, 2 * half});
  }
  const PageBox map{page.layout.map.left, page.layout.map.top, page.layout.map.width, page.layout.map.height};
  for (const PageLabel& l : page.labels) {
    EXPECT_TRUE(within(l.at.box, map));
    for (const PageBox& s : signs) EXPECT_FALSE(overlaps(l.at.box, s)) << l.name;
  }
  // The legend names each layer, the contours and each sign once.
  std::vector<std::string> legend;
  for (const LegendRow& row : drawingLegend(page, model)) legend.push_back(row.text);
  EXPECT_EQ(legend, (std::vector<std::string>{"Заборы", "горизонтали", "утолщенные горизонтали", "колодец, люк",
                                              "дерево"}));
  for (const DrawnText& t : page.drawing.contourLabels) {
    EXPECT_TRUE(within(t.bounds, map));
    for (const PageLabel& l : page.labels) EXPECT_FALSE(overlaps(t.bounds, l.at.box)) << t.text << " " << l.name;
    for (const PageBox& s : signs) EXPECT_FALSE(overlaps(t.bounds, s)) << t.text;
  }
}

}  // namespace
}  // namespace tessarel::map
