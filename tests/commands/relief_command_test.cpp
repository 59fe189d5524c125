// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "Рельеф…" over a survey with field codes: the code table decides which
// points are ground and which lines are breaklines. A pyramid surveyed from
// its apex (a field file of polar observations, rounded as an instrument
// records them), its ridges coded as slope tops, a roof corner and a tree
// top among its points.

#include "commands/relief_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/files.h"
#include "commands/embedded_data.h"
#include "commands/line_work_step.h"
#include "commands/main_commands.h"
#include "commands/session.h"
#include "map/terrain/relief.h"
#include "map/terrain_checks.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

// The pyramid: apex A0 at X 1000, Y 1000, H 110 on a square base 100 m wide
// at H 100. Its corners C1..C4 (C1 at +50, +50 is the orientation point of
// the catalog), ridge points R<n>a..c at 12.5, 25 and 37.5 m from the apex
// along each diagonal, the foot every 10 m along each side.
constexpr double kApexX = 1000, kApexY = 1000, kApexH = 110;

double pyramidHeight(double x, double y) {
  return kApexH - 10 * std::max(std::fabs(x - kApexX), std::fabs(y - kApexY)) / 50;
}

struct Target {
  std::string name;
  double x, y, h;
};

// Degrees as the field file writes them: "DDD MM SS", whole seconds.
std::string dms(double degrees, int width) {
  long seconds = std::lround(degrees * 3600);
  seconds = ((seconds % 1296000) + 1296000) % 1296000;
  char text[32];
  std::snprintf(text, sizeof text, "%*ld %2ld %2ld", width, seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

// A row of the station over A0 (i = 1.5) oriented on C1, to a target with
// a reflector 1.5 m high, as the instrument records it.
std::string row(const Target& t) {
  const double dx = t.x - kApexX, dy = t.y - kApexY;
  const double d = std::hypot(dx, dy);
  const double direction = std::atan2(dy, dx) * 180 / std::numbers::pi - 45;
  const double v = std::atan2(t.h - kApexH, d) * 180 / std::numbers::pi;
  char text[96];
  std::snprintf(text, sizeof text, "%8s %s %9.3f  1.500 %s", t.name.c_str(), dms(direction, 3).c_str(),
                std::hypot(d, t.h - kApexH), dms(90 - v, 3).c_str());
  return text;
}

// The field file, the catalog and the codes file of the pyramid. The
// ridges are lines of `ridgeCode`, each from its corner to the apex.
void writePyramidJob(const std::string& ridgeCode) {
  files::saveLines("ObCat.txt",
                   {"2", "      A0   1000.000   1000.000  110.000", "      C1   1050.000   1050.000  100.000"});
  std::vector<std::string> field{"A0", " 1.500     90  0  0", "C1"};
  std::vector<std::string> codes{"# Пирамида: ребра, крыша, дерево"};
  const int corners[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  for (int n = 0; n < 4; ++n) {
    const std::string ridge = ridgeCode + "." + std::to_string(n + 1);
    const std::string corner = "C" + std::to_string(n + 1);
    if (n > 0) field.push_back(row({corner, kApexX + 50.0 * corners[n][0], kApexY + 50.0 * corners[n][1], 100}));
    codes.push_back(corner + " " + ridge);
    for (const char* at : {"c", "b", "a"}) {
      const double r = at[0] == 'c' ? 37.5 : at[0] == 'b' ? 25 : 12.5;
      const double x = kApexX + r * corners[n][0], y = kApexY + r * corners[n][1];
      const std::string name = "R" + std::to_string(n + 1) + at;
      field.push_back(row({name, x, y, pyramidHeight(x, y)}));
      codes.push_back(name + " " + ridge + (at[0] == 'a' ? " J A0" : ""));
    }
  }
  int foot = 0;
  for (double s = -40; s <= 40; s += 10)
    for (const auto& [x, y] : {std::pair{s, 50.0}, {s, -50.0}, {50.0, s}, {-50.0, s}})
      field.push_back(row({"F" + std::to_string(++foot), kApexX + x, kApexY + y, 100}));
  // A roof corner and a tree top stand high over the faces.
  field.push_back(row({"K1", 1010, 1020, 130}));
  field.push_back(row({"T1", 980, 1030, 125}));
  codes.push_back("K1 КРЫША");
  codes.push_back("T1 ДЕР");
  files::saveLines("PluzLeicaDat.txt", field);
  files::saveLines("PluzLeicaCodes.txt", codes);
}

// The largest distance of a contour vertex, or of the middle of a side,
// from the pyramid's true level line (a square about the apex).
double worstOffSquare(const map::ContourSet& set) {
  double worst = 0;
  auto off = [](double x, double y, double h) {
    return std::fabs(std::max(std::fabs(x - kApexX), std::fabs(y - kApexY)) - 50 * (kApexH - h) / 10);
  };
  for (const map::Contour& c : set.contours) {
    const std::size_t n = c.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const map::ContourPoint& p = c.points[i];
      const map::ContourPoint& q = c.points[(i + 1) % n];
      worst = std::max({worst, off(p.x, p.y, c.h), off((p.x + q.x) / 2, (p.y + q.y) / 2, c.h)});
    }
  }
  return worst;
}

struct PyramidRun {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session{ui};
  MainCommands& w = session.fMain;

  // The survey, then the relief at 1 m with the hull kept whole.
  std::vector<std::string> surveyAndRelief() {
    session.type(w.FileNameEdit1, "ObCat.txt");
    session.type(w.FileNameEdit2, "PluzLeicaDat.txt");
    session.click(w.Button3);
    ui.take();
    session.command([&] { w.computeRelief({"1", "1000", false}); });
    return ui.take();
  }
};

bool holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The ridges coded as slope tops (a breakline in the default table): the
// contours are the pyramid's squares to the instrument's rounding, and the
// roof and the tree (not ground) are not in the model. With the slope tops
// marked as no breakline in the table beside the catalog, the triangles cut
// across the ridges and the contours cut the squares' corners.
TEST(ReliefCommand, CodeTableDecidesGroundPointsAndBreaklines) {
  PyramidRun run;
  writePyramidJob("ОТКВ");
  const std::vector<std::string> report = run.surveyAndRelief();
  ASSERT_TRUE(run.w.relief) << ::testing::PrintToString(report);
  EXPECT_TRUE(holds(report, "message: Структурных линий: 4 (отрезков: 16)")) << ::testing::PrintToString(report);
  EXPECT_TRUE(holds(report, "message: Точек не земли по таблице кодов (вне модели): 2"));
  const map::Relief& ridged = *run.w.relief;
  for (const map::TerrainVertex3& v : ridged.terrain.vertices) EXPECT_LT(v.h, 110.01) << v.x << " " << v.y;
  const map::ContourSet& set = ridged.contours;
  EXPECT_EQ(set.levels, 9u);
  ASSERT_EQ(set.contours.size(), 9u);
  for (const map::Contour& c : set.contours) EXPECT_TRUE(c.closed) << c.h;
  EXPECT_LT(worstOffSquare(set), 0.003);
  map::testing::expectSoundContours(ridged.terrain, set);

  // The same ridges, no longer breaklines by the table the user edited
  // (in Windows-1251, as a Russian editor saves it).
  std::string table = files::readAll("KodyTab.txt");
  const std::string slopeTop = "ОТКВ   линия   Откосы                  +  +";
  const std::size_t at = table.find(slopeTop);
  ASSERT_NE(at, std::string::npos);
  table.replace(at, slopeTop.size(), "ОТКВ   линия   Откосы                  +  -");
  files::writeAll("KodyTab.txt", cp1251::fromUtf8(table).bytes);
  const std::vector<std::string> plain = run.surveyAndRelief();
  EXPECT_TRUE(holds(plain, "message: Структурных линий: 0 (отрезков: 0)")) << ::testing::PrintToString(plain);
  ASSERT_TRUE(run.w.relief);
  EXPECT_GT(worstOffSquare(run.w.relief->contours), 0.5);
  map::testing::expectSoundContours(run.w.relief->terrain, run.w.relief->contours);
}

// Without a codes file every point is ground: the roof and the tree spike
// the faces, and no line breaks them.
TEST(ReliefCommand, WithoutCodesEveryPointIsGround) {
  PyramidRun run;
  writePyramidJob("ОТКВ");
  files::remove("PluzLeicaCodes.txt");
  const std::vector<std::string> report = run.surveyAndRelief();
  EXPECT_TRUE(holds(report, "message: Структурных линий: 0 (отрезков: 0)")) << ::testing::PrintToString(report);
  for (const std::string& line : report) EXPECT_EQ(line.find("не земли"), std::string::npos) << line;
  ASSERT_TRUE(run.w.relief);
  const auto& vertices = run.w.relief->terrain.vertices;
  EXPECT_TRUE(
      std::any_of(vertices.begin(), vertices.end(), [](const map::TerrainVertex3& v) { return v.h > 129; }));
}

// The pyramid within a closed boundary line: a diamond through the middles
// of its base's sides (foot points F17 to F20). The model is what lies
// inside it: its corners are left out, the contours are the squares cut at
// the diamond, and the report names the line taken; a second closed line of
// the code and an open line of another boundary code are named as not taken.
TEST(ReliefCommand, ClosedLineOfABoundaryCodeIsTheEdgeOfTheModel) {
  PyramidRun run;
  writePyramidJob("ОТКВ");
  files::writeAll("KodyTab.txt", std::string(embedded::files().at("KodyTab.txt")) +
                                     "ГРЛ    линия   Граница_съемки          +  -  +\r\n");
  std::string codes = files::readAll("PluzLeicaCodes.txt");
  for (const char* line : {"F17 ГРС.1", "F19 ГРС.1", "F18 ГРС.1", "F20 ГРС.1",  // lines 20..23
                           "F1 ГРС.2", "F3 ГРС.2", "F2 ГРС.2",                  // 24..26
                           "F5 ГРЛ", "F6 ГРЛ"})                                 // 27..28
    codes += std::string(line) + "\r\n";
  files::writeAll("PluzLeicaCodes.txt", codes);

  const std::vector<std::string> report = run.surveyAndRelief();
  const std::string printed = ::testing::PrintToString(report);
  EXPECT_TRUE(holds(report, "message: Граница: замкнутая линия ГРС.1 (строка 20 файла PluzLeicaCodes.txt)"))
      << printed;
  EXPECT_TRUE(holds(report,
                    "message:   линия ГРС.2 (строка 24 файла PluzLeicaCodes.txt) кода границы не взята: "
                    "границей взята первая замкнутая"))
      << printed;
  EXPECT_TRUE(holds(report,
                    "message:   линия ГРЛ (строка 27 файла PluzLeicaCodes.txt) кода границы не замкнута: "
                    "границей не взята"))
      << printed;
  for (const std::string& line : report) EXPECT_EQ(line.find("выпуклая оболочка"), std::string::npos) << line;
  // The corners, the outer ridge points and the foot outside the diamond.
  EXPECT_TRUE(holds(report, "message: Точек земли за границей модели: 40")) << printed;

  ASSERT_TRUE(run.w.relief);
  const map::TerrainModel& model = run.w.relief->terrain;
  auto diamond = [](double x, double y) { return std::fabs(x - kApexX) + std::fabs(y - kApexY); };
  for (const map::TerrainVertex3& v : model.vertices) EXPECT_LE(diamond(v.x, v.y), 50.001) << v.x << " " << v.y;
  double area = 0;
  for (const map::TerrainTriangle& t : model.triangles) {
    const map::TerrainVertex3 &a = model.vertices[t.v[0]], &b = model.vertices[t.v[1]],
                              &c = model.vertices[t.v[2]];
    area += map::testing::cross2(a.x, a.y, b.x, b.y, c.x, c.y) / 2;
  }
  EXPECT_NEAR(area, 5000, 0.5);

  const map::ContourSet& set = run.w.relief->contours;
  EXPECT_EQ(set.levels, 9u);
  EXPECT_LT(worstOffSquare(set), 0.003);
  map::testing::expectSoundContours(model, set);
  std::map<double, int> openPieces;
  for (const map::Contour& c : set.contours) {
    // Squares up to half the diamond's width close inside it; the wider
    // ones are cut into four pieces ending on the line.
    if (c.h > 105.5) {
      EXPECT_TRUE(c.closed) << c.h;
    }
    if (c.h > 104.5) continue;
    EXPECT_FALSE(c.closed) << c.h;
    ++openPieces[c.h];
    for (const map::ContourPoint* end : {&c.points.front(), &c.points.back()})
      EXPECT_NEAR(diamond(end->x, end->y), 50, 0.003) << c.h;
  }
  EXPECT_EQ(openPieces, (std::map<double, int>{{101, 4}, {102, 4}, {103, 4}, {104, 4}}));
  const std::size_t inside = model.vertices.size();

  // The same four points in another order cross themselves: the line is not
  // taken, the report says so, and the model is the hull as without it.
  const std::string middle = "F19 ГРС.1\r\nF18";
  const std::size_t at = codes.find(middle);
  ASSERT_NE(at, std::string::npos);
  codes.replace(at, middle.size(), "F18 ГРС.1\r\nF19");
  files::writeAll("PluzLeicaCodes.txt", codes);
  const std::vector<std::string> crossed = run.surveyAndRelief();
  EXPECT_TRUE(holds(crossed,
                    "message: Граница: линия ГРС.1 (строка 20 файла PluzLeicaCodes.txt) не взята: она пересекает "
                    "или касается сама себя или не охватывает площади"))
      << ::testing::PrintToString(crossed);
  EXPECT_TRUE(holds(crossed, "message: Граница: выпуклая оболочка, срезанная по стороне 1000.0 м"));
  ASSERT_TRUE(run.w.relief);
  EXPECT_EQ(run.w.relief->terrain.vertices.size(), inside + 40);
  for (const std::string& line : crossed) EXPECT_EQ(line.find("за границей"), std::string::npos) << line;
}

// The inputs of the model from the line work: a kerb joined to a pole is
// broken at the pole (its top is no ground height), a closed road edge goes
// back to its first point, a fence (no breakline) and a power line (not
// ground) give none; the pole is left out of the points.
TEST(ReliefCommand, BreaklinesAndGroundFromTheLineWork) {
  SurveyCodes codes{{},
                    linework::readCodeTable("БОРД линия Бордюры + +\nКПЧ линия Край + +\nЗАБ линия Заборы + -\n"
                                            "ЛЭП линия ЛЭП - +\nСТОЛБ точка Столбы - -\n",
                                            "KodyTab.txt"),
                    {}};
  map::Results results;
  auto vertex = [&](const std::string& name) {
    const double at = static_cast<double>(results.points.size());
    results.points.push_back({name, {at, 2 * at, 100 + at}, map::PointKind::Surveyed, {}, "Taheo", 0});
    return linework::LineVertex{name, results.points.back().position, 0, false};
  };
  auto line = [](const char* code, std::vector<linework::LineVertex> vertices, bool closed) {
    linework::Line l;
    l.code = code;
    l.vertices = std::move(vertices);
    l.closed = closed;
    return l;
  };
  codes.codes.lines.push_back({1, "P", "СТОЛБ", "", {}});
  codes.work.lines = {line("БОРД", {vertex("A"), vertex("B"), vertex("P"), vertex("C"), vertex("D")}, false),
                      line("КПЧ", {vertex("E"), vertex("F"), vertex("G")}, true),
                      line("ЗАБ", {vertex("H"), vertex("I")}, false),
                      line("ЛЭП", {vertex("J"), vertex("K")}, false)};

  const map::TerrainInput input = reliefInput(results, &codes, 40).terrain;
  EXPECT_EQ(input.maxSideM, 40);
  std::vector<std::vector<double>> breaklines;  // by the vertices' X
  for (const map::Breakline& b : input.breaklines) {
    breaklines.emplace_back();
    for (const map::TerrainVertex3& v : b.vertices) breaklines.back().push_back(v.x);
  }
  EXPECT_EQ(breaklines, (std::vector<std::vector<double>>{{0, 1}, {3, 4}, {5, 6, 7, 5}}));
  const std::string kerb = "БОРД (строка 0 файла PluzLeicaCodes.txt)";
  EXPECT_EQ(reliefInput(results, &codes, 40).breaklineNames,
            (std::vector<std::string>{kerb, kerb, "КПЧ (строка 0 файла PluzLeicaCodes.txt)"}));
  ASSERT_EQ(input.points.size(), results.points.size());
  for (const map::TerrainPoint& p : input.points) EXPECT_EQ(p.ground, p.name != "P") << p.name;
  EXPECT_TRUE(input.boundary.empty());

  // Lines of a boundary code (here a breakline as well): the first closed
  // one is the boundary and no breakline, without the pole; the others are
  // listed with their reason and stay breaklines.
  SurveyCodes bounded = codes;
  bounded.table = linework::readCodeTable("ГРС контур Граница + + +\nСТОЛБ точка Столбы - -\n", "KodyTab.txt");
  bounded.work.lines = {line("ГРС", {vertex("L"), vertex("M"), vertex("P"), vertex("N")}, false),
                        line("ГРС", {vertex("O"), vertex("P"), vertex("Q"), vertex("R")}, true),
                        line("ГРС", {vertex("S"), vertex("T"), vertex("U")}, true)};
  for (std::size_t i = 0; i < 3; ++i) {
    bounded.work.lines[i].instance = std::to_string(i + 1);
    bounded.work.lines[i].codesLine = 10 * (i + 1);
  }
  const ReliefInput withBoundary = reliefInput(results, &bounded, 40);
  std::vector<double> boundaryX;
  for (const map::TerrainVertex3& v : withBoundary.terrain.boundary) boundaryX.push_back(v.x);
  EXPECT_EQ(boundaryX, (std::vector<double>{16, 18, 19}));
  breaklines.clear();
  for (const map::Breakline& b : withBoundary.terrain.breaklines) {
    breaklines.emplace_back();
    for (const map::TerrainVertex3& v : b.vertices) breaklines.back().push_back(v.x);
  }
  EXPECT_EQ(breaklines, (std::vector<std::vector<double>>{{12, 13}, {20, 21, 22, 20}}));
  using Use = BoundaryLineUse::Use;
  ASSERT_EQ(withBoundary.boundaryLines.size(), 3u);
  const std::pair<std::string, Use> uses[] = {
      {"ГРС.1", Use::Open}, {"ГРС.2", Use::Taken}, {"ГРС.3", Use::NotFirst}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(withBoundary.boundaryLines[i].label, uses[i].first);
    EXPECT_EQ(withBoundary.boundaryLines[i].use, uses[i].second) << i;
    EXPECT_EQ(withBoundary.boundaryLines[i].codesLine, 10 * (i + 1));
    EXPECT_EQ(withBoundary.boundaryLines[i].notGround, i == 1 ? 1u : 0u) << i;
  }

  // Without codes: every point ground, no breaklines.
  const map::TerrainInput plain = reliefInput(results, nullptr, 40).terrain;
  EXPECT_TRUE(plain.breaklines.empty());
  EXPECT_TRUE(
      std::all_of(plain.points.begin(), plain.points.end(), [](const map::TerrainPoint& p) { return p.ground; }));
}

// The report lists the points at one place with different heights, and
// names the crossings whose heights differ by more than 5 cm by their
// lines (two breaklines, a breakline with the boundary line), and the
// vertices a breakline passes through with another height (a ground point
// on it, the end of another line).
TEST(ReliefCommand, ReportListsConflictsCrossingsAndVerticesOnBreaklines) {
  ReliefInput input;
  input.terrain.points = {
      {"A", 0, 0, 9},    {"B", 20, 0, 9},        {"C", 20, 20, 9}, {"D", 0, 20, 9},
      {"E", 10, 5, 9.2}, {"F", 10.0004, 5, 9.6}, {"G", 7, 7, 12}};  // on the first line, which gives it 11.5
  input.terrain.breaklines = {{{{1, 1, 10}, {9, 9, 12}}},           // 11 at (5, 5)
                              {{{1, 9, 11}, {9, 1, 11.4}}},         // 11.2 at (5, 5)
                              {{{5, 12, 10}, {5, 18, 10}}},         // across the boundary at (5, 15): 10
                              {{{3, 3, 12}, {3, 1, 12}}}};          // ends on the first, which gives 10.5 there
  input.breaklineNames = {"БОРД.1 (строка 3 файла PluzLeicaCodes.txt)", "УРЕЗ (строка 7 файла PluzLeicaCodes.txt)",
                          "ОТКН (строка 9 файла PluzLeicaCodes.txt)", "КПЧ (строка 11 файла PluzLeicaCodes.txt)"};
  // The boundary, 9 m all round, crosses the third line at (5, 15).
  input.terrain.boundary = {{0.5, 0.5, 9}, {0.5, 15, 9}, {14, 15, 9}, {14, 0.5, 9}};
  input.boundaryLines = {{"ГРС", 12, BoundaryLineUse::Use::Taken, 0}};
  const map::Relief relief = map::computeRelief(input.terrain, {0.5, false});
  const std::vector<std::string> report = reliefReport(input, relief, 50);
  const std::string printed = ::testing::PrintToString(report);
  EXPECT_TRUE(holds(report, "Граница: замкнутая линия ГРС (строка 12 файла PluzLeicaCodes.txt)")) << printed;
  EXPECT_TRUE(holds(report, "Конфликтов высот: 1")) << printed;
  EXPECT_TRUE(holds(report, "  E и F (X 10.000 Y 5.000): H 9.200 и 9.600, взята первая")) << printed;
  EXPECT_TRUE(holds(report, "Пересечений структурных линий с разными высотами: 2")) << printed;
  EXPECT_TRUE(
      holds(report,
            "  линии БОРД.1 (строка 3 файла PluzLeicaCodes.txt) и УРЕЗ (строка 7 файла PluzLeicaCodes.txt) "
            "(X 5.000 Y 5.000): H 11.000 и 11.200, взята средняя"))
      << printed;
  EXPECT_TRUE(holds(report,
                    "  линии ОТКН (строка 9 файла PluzLeicaCodes.txt) и ГРС (строка 12 файла PluzLeicaCodes.txt) "
                    "(X 5.000 Y 15.000): H 10.000 и 9.000, взята средняя"))
      << printed;
  EXPECT_TRUE(holds(report, "Структурных линий через точки с другой высотой: 2")) << printed;
  EXPECT_TRUE(holds(report,
                    "  линия БОРД.1 (строка 3 файла PluzLeicaCodes.txt) через точку G (X 7.000 Y 7.000): "
                    "H 12.000, по линии 11.500, взята высота точки"))
      << printed;
  EXPECT_TRUE(holds(report,
                    "  линия БОРД.1 (строка 3 файла PluzLeicaCodes.txt) через вершину линии КПЧ (строка 11 файла "
                    "PluzLeicaCodes.txt) (X 3.000 Y 3.000): H 12.000, по линии 10.500, взята высота точки"))
      << printed;
}

}  // namespace
}  // namespace tessarel
