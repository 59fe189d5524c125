// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The terrain model: duplicates and conflicts, crossing breaklines, the
// hull cut back by the maximum side, a closed boundary line taken or refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "map/terrain/contours.h"
#include "map/terrain/terrain_model.h"
#include "map/terrain_checks.h"

namespace tessarel::map {
namespace {

double area(const TerrainModel& m) {
  double sum = 0;
  for (const TerrainTriangle& t : m.triangles) {
    const TerrainVertex3 &a = m.vertices[t.v[0]], &b = m.vertices[t.v[1]], &c = m.vertices[t.v[2]];
    const double twice = testing::cross2(a.x, a.y, b.x, b.y, c.x, c.y);
    EXPECT_GT(twice, 0) << "a triangle not counter-clockwise";
    sum += twice / 2;
  }
  return sum;
}

double longestOuterSide(const TerrainModel& m) {
  double longest = 0;
  for (const TerrainTriangle& t : m.triangles) {
    for (int i = 0; i < 3; ++i) {
      if (t.neighbour[i] >= 0) continue;
      const TerrainVertex3 &a = m.vertices[t.v[(i + 1) % 3]], &b = m.vertices[t.v[(i + 2) % 3]];
      longest = std::max(longest, std::hypot(b.x - a.x, b.y - a.y));
    }
  }
  return longest;
}

TEST(TerrainModel, PointsAtOnePlaceMergeAndDifferentHeightsAreConflicts) {
  TerrainInput in;
  in.points = {{"1", 0, 0, 10},         {"2", 10, 0, 11},
               {"3", 0, 10, 12},        {"4", 0.0007, 0, 10.0005},  // same point, same height: merged, counted
               {"5", 10, 0.0006, 11.2},  // same place, other height: a conflict, "2" kept
               {"6", 10.002, 0, 13},     // 2 mm away: a point of its own
               {"7", 5, 5, 99, false}};  // not ground: left out
  const TerrainModel m = buildTerrain(in);
  EXPECT_EQ(m.groundPoints, 6u);
  EXPECT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.repeatedPoints, 1u);  // "4"; "5" is the conflict
  ASSERT_EQ(m.conflicts.size(), 1u);
  EXPECT_EQ(m.conflicts[0].keptName, "2");
  EXPECT_EQ(m.conflicts[0].droppedName, "5");
  EXPECT_DOUBLE_EQ(m.conflicts[0].keptH, 11);
  EXPECT_DOUBLE_EQ(m.conflicts[0].droppedH, 11.2);
  for (const TerrainVertex3& v : m.vertices) EXPECT_NE(v.h, 99);
}

TEST(TerrainModel, TooFewOrCollinearPointsGiveNoTriangles) {
  for (const auto& points :
       std::vector<std::vector<TerrainPoint>>{{},
                                              {{"1", 0, 0, 1}},
                                              {{"1", 0, 0, 1}, {"2", 1, 1, 2}},
                                              {{"1", 0, 0, 1}, {"2", 1, 1, 2}, {"3", 2, 2, 3}, {"4", 5, 5, 0}},
                                              {{"1", 0, 0, 1}, {"2", 0, 0.0005, 2}, {"3", 0.0005, 0, 3}}}) {
    TerrainInput in;
    in.points = points;
    const TerrainModel m = buildTerrain(in);
    EXPECT_TRUE(m.triangles.empty());
    EXPECT_TRUE(traceContours(m, {0.5, false}).contours.empty());
  }
}

// Two breaklines crossing in an X over a square of points: the crossing is
// a vertex with the height of each line there, listed when they differ.
TEST(TerrainModel, CrossingBreaklinesMeetAtAVertexWithTheirHeights) {
  struct Case {
    double secondLineRise;  // the second line's heights at its ends are 10 +- this
    bool listed;
  };
  for (const Case& c : {Case{0, false}, Case{0.04, false}, Case{0.2, true}}) {
    TerrainInput in;
    in.points = {{"A", 0, 0, 9}, {"B", 10, 0, 9}, {"C", 10, 10, 9}, {"D", 0, 10, 9}};
    in.breaklines = {{{{1, 1, 10}, {9, 9, 12}}},                                             // 11 at (5, 5)
                     {{{1, 9, 11 - c.secondLineRise}, {9, 1, 11 + 3 * c.secondLineRise}}}};  // 11 + rise
    const TerrainModel m = buildTerrain(in);
    EXPECT_EQ(m.breaklineSegments, 2u);
    const TerrainVertex3* crossing = nullptr;
    for (const TerrainVertex3& v : m.vertices) {
      if (std::hypot(v.x - 5, v.y - 5) < 1e-9) crossing = &v;
    }
    ASSERT_NE(crossing, nullptr);
    EXPECT_NEAR(crossing->h, 11 + c.secondLineRise / 2, 1e-9);
    ASSERT_EQ(m.crossings.size(), c.listed ? 1u : 0u);
    if (c.listed) {
      EXPECT_EQ(m.crossings[0].firstLine, 0u);
      EXPECT_EQ(m.crossings[0].secondLine, 1u);
      EXPECT_NEAR(m.crossings[0].firstH, 11, 1e-9);
      EXPECT_NEAR(m.crossings[0].secondH, 11 + c.secondLineRise, 1e-9);
    }
    // The four halves of the two lines are edges of the model.
    int constrained = 0;
    for (const TerrainTriangle& t : m.triangles) {
      for (int i = 0; i < 3; ++i) constrained += t.constrained[i];
    }
    EXPECT_EQ(constrained, 8);  // each of the 4 edges seen from both sides
  }
}

// A breakline through a ground point lying on it, and another ending on it:
// the line bends to the vertex's own height, listed when the height along
// the line there differs by more than 5 cm.
TEST(TerrainModel, BreaklineThroughAVertexKeepsItsHeightAndListsTheDifference) {
  TerrainInput in;
  in.points = {{"A", 0, 0, 9},  {"B", 10, 0, 9},         {"C", 10, 10, 9}, {"D", 0, 10, 9},
               {"P", 5, 5, 13}, {"Q", 7, 7, 11.5 + 0.02}};  // on the first line: 11 there, and 11.5
  in.breaklines = {{{{1, 1, 10}, {9, 9, 12}}},              // 10.5 at (3, 3)
                   {{{3, 3, 12}, {3, 9, 12}}}};             // ends on the first
  const TerrainModel m = buildTerrain(in);
  ASSERT_EQ(m.throughVertices.size(), 2u);
  const bool pointFirst = m.throughVertices[0].pointName == "P";
  const LineThroughVertex& point = m.throughVertices[pointFirst ? 0 : 1];
  EXPECT_EQ(point.line, 0u);
  EXPECT_EQ(point.pointName, "P");
  EXPECT_DOUBLE_EQ(point.vertexH, 13);
  EXPECT_NEAR(point.lineH, 11, 1e-12);
  const LineThroughVertex& end = m.throughVertices[pointFirst ? 1 : 0];
  EXPECT_EQ(end.line, 0u);
  EXPECT_EQ(end.pointName, "");
  EXPECT_EQ(end.vertexLine, 1u);
  EXPECT_EQ(end.x, 3);
  EXPECT_DOUBLE_EQ(end.vertexH, 12);
  EXPECT_NEAR(end.lineH, 10.5, 1e-12);
  EXPECT_TRUE(m.crossings.empty());
  // The vertices keep their heights: the model passes through them.
  for (const TerrainVertex3& v : m.vertices) {
    if (v.x == 5 && v.y == 5) {
      EXPECT_EQ(v.h, 13);
    }
    if (v.x == 3 && v.y == 3) {
      EXPECT_EQ(v.h, 12);
    }
  }
}

// An L of surveyed ground on a 10 m grid: the hull bridges the notch; a
// maximum side of 12 m (over the grid's side, under its diagonal) cuts it
// back to the L.
TEST(TerrainModel, HullCutBackByTheMaximumSide) {
  TerrainInput in;
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      if (i > 5 && j > 5) continue;
      in.points.push_back({"", i * 10.0, j * 10.0, 100 + i * 0.3 + j * 0.1});
    }
  }
  // A little jitter so that the grid's squares have one Delaunay diagonal.
  std::mt19937 random(7);
  for (TerrainPoint& p : in.points) {
    p.x += (random() % 1000) * 1e-5;
    p.y += (random() % 1000) * 1e-5;
  }
  const double lArea = 100 * 100 - 50 * 50;
  const TerrainModel hull = buildTerrain(in);
  EXPECT_GT(area(hull), lArea + 1000);
  in.maxSideM = 12;
  const TerrainModel cut = buildTerrain(in);
  EXPECT_NEAR(area(cut), lArea, 5);
  EXPECT_LE(longestOuterSide(cut), 12);
  EXPECT_EQ(cut.vertices.size(), in.points.size());
  EXPECT_EQ(cut.pointsOutside, 0u);
  testing::expectSoundContours(cut, traceContours(cut, {0.5, false}));
}

// A closed boundary line over the same L: the model is what lies inside it
// (no triangle reaches a point outside, the contours stop at the line); a
// line that is no simple polygon is not taken, and the model is the hull cut
// back by the maximum side as without it.
TEST(TerrainModel, BoundaryLineKeepsTheGroundInsideOrIsRefused) {
  TerrainInput in;
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      if (i > 5 && j > 5) continue;
      in.points.push_back({"", i * 10.0 + 0.01 * j, j * 10.0 + 0.013 * i, 100 + i * 0.3 + j * 0.1});
    }
  }
  in.maxSideM = 12;
  const double lArea = 100 * 100 - 50 * 50;
  // Off the grid's lines, so the line cuts triangles and makes vertices of its own.
  auto at = [](double x, double y) { return TerrainVertex3{x, y, 100 + 0.03 * x + 0.01 * y}; };
  struct Case {
    const char* what;
    std::vector<TerrainVertex3> line;
    ModelEdge edge;
    double area;
  };
  const Case cases[] = {
      {"a square", {at(23, 21), at(23, 47), at(47, 47), at(47, 21)}, ModelEdge::BoundaryLine, 24 * 26},
      {"a triangle with its first vertex repeated at the end",
       {at(5, 5), at(85, 5), at(5, 85), at(5.0004, 5)},
       ModelEdge::BoundaryLine,
       80 * 80 / 2},
      {"a bow tie", {at(23, 21), at(47, 47), at(47, 21), at(23, 47)}, ModelEdge::BoundaryRefused, lArea},
      {"a figure eight through one vertex",
       {at(23, 21), at(33, 33), at(47, 21), at(47, 47), at(33, 33), at(23, 47)},
       ModelEdge::BoundaryRefused,
       lArea},
      {"three vertices on a line", {at(3, 3), at(13, 13), at(33, 33)}, ModelEdge::BoundaryRefused, lArea},
      {"two vertices", {at(3, 3), at(33, 33)}, ModelEdge::BoundaryRefused, lArea},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in.boundary = c.line;
    const TerrainModel m = buildTerrain(in);
    EXPECT_EQ(m.edge, c.edge);
    EXPECT_NEAR(area(m), c.area, c.edge == ModelEdge::BoundaryLine ? 1e-6 : 5);
    if (c.edge != ModelEdge::BoundaryLine) {
      EXPECT_EQ(m.pointsOutside, 0u);  // the L cut back keeps every point
      continue;
    }
    std::size_t outside = 0;  // the grid's points outside the line (none lies on it)
    for (const TerrainPoint& p : in.points) {
      bool inside = false;  // odd-even rule
      for (std::size_t i = 0, j = c.line.size() - 1; i < c.line.size(); j = i++) {
        const TerrainVertex3 &a = c.line[i], &b = c.line[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
      }
      outside += !inside;
    }
    EXPECT_EQ(m.pointsOutside, outside);
    std::vector<double> xs, ys;
    for (const TerrainVertex3& v : c.line) {
      xs.push_back(v.x);
      ys.push_back(v.y);
    }
    const auto [xLow, xHigh] = std::minmax_element(xs.begin(), xs.end());
    const auto [yLow, yHigh] = std::minmax_element(ys.begin(), ys.end());
    for (const TerrainVertex3& v : m.vertices) {
      EXPECT_TRUE(v.x >= *xLow - 1e-9 && v.x <= *xHigh + 1e-9 && v.y >= *yLow - 1e-9 && v.y <= *yHigh + 1e-9)
          << v.x << " " << v.y;
    }
    const ContourSet set = traceContours(m, {0.5, false});
    EXPECT_FALSE(set.contours.empty());
    testing::expectSoundContours(m, set);
    // The plane's contours are straight across: each open, ending on the line.
    for (const Contour& contour : set.contours) EXPECT_FALSE(contour.closed) << contour.h;
  }
}

}  // namespace
}  // namespace tessarel::map
