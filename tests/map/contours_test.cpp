// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Contours traced across the terrain model: on surfaces whose level lines are
// known exactly (a plane, a pyramid), and on ground with heights exactly on
// the levels, flat areas, single triangles and random clutter.

#include "map/terrain/contours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "map/terrain/contour_labels.h"
#include "map/terrain/terrain_model.h"
#include "map/terrain_checks.h"

namespace tessarel::map {
namespace {

using testing::expectSoundContours;

// h = 100 + 0.031 X - 0.017 Y at 300 random points of a 200 m square.
struct Plane {
  static double height(double x, double y) { return 100 + 0.031 * x - 0.017 * y; }
  static TerrainInput sample() {
    std::mt19937_64 random(2026);
    TerrainInput in;
    for (int i = 0; i < 300; ++i) {
      const double x = static_cast<double>(random() % 200000) / 1000;
      const double y = static_cast<double>(random() % 200000) / 1000;
      in.points.push_back({"", x, y, height(x, y)});
    }
    return in;
  }
};

TEST(Contours, PlaneEveryVertexOnItsLevelLineAndOnePiecePerLevel) {
  const TerrainModel m = buildTerrain(Plane::sample());
  const double gradient = std::hypot(0.031, 0.017);
  double low = 1e9, high = -1e9;
  for (const TerrainVertex3& v : m.vertices) {
    low = std::min(low, v.h);
    high = std::max(high, v.h);
  }
  for (double interval : kContourIntervals) {
    SCOPED_TRACE(interval);
    const ContourSet set = traceContours(m, {interval, false});
    // Levels strictly over the lowest point, up to the highest.
    const auto expected = static_cast<std::size_t>(std::floor(high / interval) - std::floor(low / interval));
    EXPECT_EQ(set.levels, expected);
    EXPECT_EQ(set.contours.size(), expected);  // a plane over a convex hull: one open piece per level
    for (const Contour& c : set.contours) {
      EXPECT_FALSE(c.closed);
      EXPECT_EQ(c.index, std::fabs(std::remainder(c.h, 5 * interval)) < 1e-9);
      for (const ContourPoint& p : c.points) EXPECT_LT(std::fabs(Plane::height(p.x, p.y) - c.h) / gradient, 1e-4);
    }
    expectSoundContours(m, set);
  }
}

// A pyramid 10 m high on a 100 m square base, sampled at its corners, its
// apex, along its ridges and along the foot of its faces.
struct Pyramid {
  static double height(double x, double y) { return 10 * (1 - std::max(std::fabs(x), std::fabs(y)) / 50); }
  static TerrainInput sample(bool ridgesAsBreaklines) {
    TerrainInput in;
    in.points.push_back({"apex", 0, 0, 10});
    const int corners[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (const auto& c : corners) {
      Breakline ridge;
      for (double r : {0.0, 12.5, 25.0, 37.5, 50.0}) {
        const double x = c[0] * r, y = c[1] * r;
        in.points.push_back({"", x, y, height(x, y)});
        ridge.vertices.push_back({x, y, height(x, y)});
      }
      if (ridgesAsBreaklines) in.breaklines.push_back(ridge);
    }
    for (double s = -40; s <= 40; s += 10) {
      for (const auto& [x, y] : {std::pair{s, 50.0}, {s, -50.0}, {50.0, s}, {-50.0, s}}) {
        in.points.push_back({"", x, y, 0});
      }
    }
    return in;
  }
};

// The largest distance from the true level line (a square) of a contour
// vertex or of the middle of a contour's side.
double worstOffSquare(const ContourSet& set) {
  double worst = 0;
  auto off = [](double x, double y, double h) {
    return std::fabs(std::max(std::fabs(x), std::fabs(y)) - 50 * (1 - h / 10));
  };
  for (const Contour& c : set.contours) {
    const std::size_t n = c.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const ContourPoint& p = c.points[i];
      const ContourPoint& q = c.points[(i + 1) % n];
      worst = std::max({worst, off(p.x, p.y, c.h), off((p.x + q.x) / 2, (p.y + q.y) / 2, c.h)});
    }
  }
  return worst;
}

TEST(Contours, PyramidWithItsRidgesAsBreaklinesGivesExactSquaresAndWithoutDoesNot) {
  const TerrainModel withRidges = buildTerrain(Pyramid::sample(true));
  EXPECT_EQ(withRidges.breaklineSegments, 16u);
  for (double interval : {1.0, 0.5}) {  // at 0.5 m levels 2.5, 5 and 7.5 pass through ridge points
    SCOPED_TRACE(interval);
    const ContourSet set = traceContours(withRidges, {interval, false});
    // Levels 1 .. 9 (0.5 .. 9.5): level 0 is the foot, level 10 only the apex.
    EXPECT_EQ(set.levels, static_cast<std::size_t>(std::lround(10 / interval)) - 1);
    ASSERT_EQ(set.contours.size(), set.levels);
    for (const Contour& c : set.contours) {
      EXPECT_TRUE(c.closed) << c.h;
      // A square has its four corners on the ridges.
      int corners = 0;
      for (const ContourPoint& p : c.points) corners += std::fabs(std::fabs(p.x) - std::fabs(p.y)) < 1e-9;
      EXPECT_EQ(corners, 4) << c.h;
    }
    EXPECT_LT(worstOffSquare(set), 1e-9);
    expectSoundContours(withRidges, set);
  }
  // Without the ridges the triangles cut across them near the foot, and the
  // contours there cut the corners of the squares.
  const TerrainModel withoutRidges = buildTerrain(Pyramid::sample(false));
  const ContourSet set = traceContours(withoutRidges, {1.0, false});
  EXPECT_GT(worstOffSquare(set), 0.5);
  expectSoundContours(withoutRidges, set);
}

// Heights exactly on the levels: whole metres at every vertex of a jittered
// grid, a flat plateau exactly on a level, a summit and a saddle on a level.
TEST(Contours, HeightsExactlyOnLevelsLeaveNoGapAndNoDuplicateVertex) {
  TerrainInput in;
  std::mt19937 random(11);
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      const double x = i * 5 + (random() % 100) * 1e-3, y = j * 5 + (random() % 100) * 1e-3;
      in.points.push_back({"", x, y, static_cast<double>(random() % 4) + 100});
    }
  }
  const TerrainModel m = buildTerrain(in);
  for (double interval : {0.5, 1.0}) {
    const ContourSet set = traceContours(m, {interval, false});
    EXPECT_GT(set.contours.size(), 5u);
    expectSoundContours(m, set);
  }
}

TEST(Contours, FlatAreaOnALevelIsRimmedByItsContour) {
  // A 5 x 5 grid: the inner 3 x 3 flat at 10 m, the outer ring at 9 m.
  TerrainInput in;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      const bool inner = i > 0 && i < 4 && j > 0 && j < 4;
      in.points.push_back({"", i * 10.0 + j * 1e-3, j * 10.0 + i * 1.3e-3, inner ? 10.0 : 9.0});
    }
  }
  const TerrainModel m = buildTerrain(in);
  const ContourSet set = traceContours(m, {1, false});
  ASSERT_EQ(set.contours.size(), 1u);
  const Contour& rim = set.contours[0];
  EXPECT_EQ(rim.h, 10);
  EXPECT_TRUE(rim.closed);
  // The eight vertices of the plateau's rim, each once (the centre is inside).
  ASSERT_EQ(rim.points.size(), 8u);
  for (const ContourPoint& p : rim.points) {
    bool atRimVertex = false;
    for (const TerrainPoint& q : in.points) atRimVertex |= q.x == p.x && q.y == p.y && q.h == 10;
    EXPECT_TRUE(atRimVertex);
    EXPECT_FALSE(std::fabs(p.x - 20) < 1 && std::fabs(p.y - 20) < 1);
  }
  expectSoundContours(m, set);
}

TEST(Contours, SingleTriangleSummitAndSaddleOnALevel) {
  struct Case {
    const char* what;
    std::vector<TerrainPoint> points;
    std::size_t contours;
  };
  const std::vector<Case> cases = {
      {"single triangle", {{"", 0, 0, 0.3}, {"", 10, 0, 2.6}, {"", 0, 10, 1.0}}, 5},  // 0.5 .. 2.5
      // 1.0 through a vertex; 1.5 only touches the top corner.
      {"vertex on a level", {{"", 0, 0, 0.5}, {"", 10, 0, 1.5}, {"", 0, 10, 1.0}}, 1},
      {"summit on a level",
       {{"", 0, 0, 2}, {"", 10, 0, 1.2}, {"", 0, 10, 1.2}, {"", -10, 0, 1.2}, {"", 0, -10, 1.2}},
       1},  // 1.5; 2.0 is the summit alone
      {"saddle on a level",
       {{"", 0, 0, 1}, {"", 10, 0, 2}, {"", 0, 10, 0.2}, {"", -10, 0, 2}, {"", 0, -10, 0.2}},
       6},  // 0.5 twice, 1.5 twice, 1.0 twice through the saddle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerrainInput in;
    in.points = c.points;
    const TerrainModel m = buildTerrain(in);
    const ContourSet set = traceContours(m, {0.5, false});
    EXPECT_EQ(set.contours.size(), c.contours);
    expectSoundContours(m, set);
  }
}

TEST(Contours, IntervalsOutsideTheListAreRefused) {
  const TerrainModel m = buildTerrain(Plane::sample());
  for (double bad : {0.0, -0.5, 0.3, 3.0, 10.0})
    EXPECT_THROW(traceContours(m, {bad, false}), std::invalid_argument);
  for (double good : kContourIntervals) EXPECT_TRUE(isContourInterval(good));
  EXPECT_FALSE(isContourInterval(0.2));
}

// Where segment a-b crosses segment c-d away from the ends of a-b (a crossing
// at a vertex of the contour does not count).
bool crossesBetweenVertices(const ContourPoint& a, const ContourPoint& b, const TerrainVertex3& c,
                            const TerrainVertex3& d) {
  using testing::cross2;
  const double d1 = cross2(c.x, c.y, d.x, d.y, a.x, a.y), d2 = cross2(c.x, c.y, d.x, d.y, b.x, b.y);
  const double d3 = cross2(a.x, a.y, b.x, b.y, c.x, c.y), d4 = cross2(a.x, a.y, b.x, b.y, d.x, d.y);
  if (!((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)) || d1 == d2) return false;
  const double t = d1 / (d1 - d2);
  return t > 1e-6 && t < 1 - 1e-6;
}

double distanceToLine(const ContourPoint& p, const Breakline& line) {
  double best = 1e300;
  for (std::size_t j = 1; j < line.vertices.size(); ++j) {
    const TerrainVertex3 &c = line.vertices[j - 1], &d = line.vertices[j];
    const double length = std::hypot(d.x - c.x, d.y - c.y);
    const double s =
        std::clamp(((p.x - c.x) * (d.x - c.x) + (p.y - c.y) * (d.y - c.y)) / (length * length), 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - c.x - s * (d.x - c.x), p.y - c.y - s * (d.y - c.y)));
  }
  return best;
}

// A round hill with a ditch across it as a breakline: smoothing cuts corners
// (more vertices) but keeps each contour's vertex on the ditch and crosses the
// ditch nowhere else.
TEST(Contours, SmoothingCutsCornersButNeverAcrossABreakline) {
  TerrainInput in;
  std::mt19937_64 random(5);
  auto hill = [](double x, double y) { return 20 - 0.002 * (x * x + y * y); };
  for (int i = 0; i < 400; ++i) {
    const double x = static_cast<double>(random() % 100000) / 1000 - 50;
    const double y = static_cast<double>(random() % 100000) / 1000 - 50;
    in.points.push_back({"", x, y, hill(x, y)});
  }
  Breakline ditch;
  for (double x = -45; x <= 45; x += 7.5) ditch.vertices.push_back({x, 0.3 * x, hill(x, 0.3 * x) - 1.5});
  in.breaklines.push_back(ditch);
  const TerrainModel m = buildTerrain(in);
  const ContourSet plain = traceContours(m, {0.5, false});
  const ContourSet smooth = traceContours(m, {0.5, true});
  expectSoundContours(m, plain);
  ASSERT_EQ(plain.contours.size(), smooth.contours.size());
  std::size_t plainPoints = 0, smoothPoints = 0, onDitch = 0;
  for (std::size_t k = 0; k < plain.contours.size(); ++k) {
    const Contour& before = plain.contours[k];
    const Contour& after = smooth.contours[k];
    plainPoints += before.points.size();
    smoothPoints += after.points.size();
    for (const ContourPoint& p : before.points) {
      if (distanceToLine(p, ditch) > 1e-9) continue;
      ++onDitch;
      EXPECT_TRUE(std::any_of(after.points.begin(), after.points.end(),
                              [&](const ContourPoint& q) { return q.x == p.x && q.y == p.y; }))
          << "level " << after.h;
    }
    const std::size_t sides = after.closed ? after.points.size() : after.points.size() - 1;
    for (std::size_t i = 0; i < sides; ++i) {
      const ContourPoint& a = after.points[i];
      const ContourPoint& b = after.points[(i + 1) % after.points.size()];
      for (std::size_t j = 1; j < ditch.vertices.size(); ++j) {
        EXPECT_FALSE(crossesBetweenVertices(a, b, ditch.vertices[j - 1], ditch.vertices[j]))
            << "level " << after.h;
      }
    }
  }
  EXPECT_GT(onDitch, 10u);
  EXPECT_GT(smoothPoints, plainPoints * 3 / 2);
}

TEST(ContourLabels, IndexContoursLabelledUphillAtLeastTwentyCentimetresOfSheetApart) {
  const TerrainModel m = buildTerrain(Plane::sample());
  const ContourSet set = traceContours(m, {0.5, false});
  for (double scale : {500.0, 200.0}) {
    SCOPED_TRACE(scale);
    const std::vector<ContourLabel> labels = placeContourLabels(set, scale);
    ASSERT_FALSE(labels.empty());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const ContourLabel& l = labels[i];
      EXPECT_EQ(std::fabs(std::remainder(l.h, 2.5)) < 1e-9, true) << l.h;
      EXPECT_EQ(l.text, contourHeightText(l.h, 0.5));
      EXPECT_NEAR(Plane::height(l.x, l.y), l.h, 1e-6);
      // The text's top (left of the baseline on the map) is uphill.
      const double up = l.directionRad - std::numbers::pi / 2;
      EXPECT_GT(Plane::height(l.x + std::cos(up), l.y + std::sin(up)), l.h + 0.01);
      // Labels of one level at least 20 cm of sheet apart (straight contours).
      if (i > 0 && labels[i - 1].h == l.h) {
        EXPECT_GE(std::hypot(l.x - labels[i - 1].x, l.y - labels[i - 1].y), 0.2 * scale - 1e-6);
      }
    }
  }
  EXPECT_EQ(contourHeightText(127.5, 0.5), "127.5");
  EXPECT_EQ(contourHeightText(126.25, 0.25), "126.25");
  EXPECT_EQ(contourHeightText(130, 2), "130");
}

// Random clutter: repeated points, collinear runs, crossing and overlapping
// breaklines, points on breaklines, boundary lines of every shape. Nothing may crash, and the contours stay
// sound.
TEST(Contours, RandomClutterStaysSound) {
  std::mt19937_64 random(99);
  auto coord = [&] { return static_cast<double>(random() % 41) * 0.5; };  // a coarse grid: many coincidences
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    TerrainInput in;
    const int n = static_cast<int>(random() % 30);
    for (int i = 0; i < n; ++i)
      in.points.push_back({"", coord(), coord(), static_cast<double>(random() % 8) * 0.25});
    for (int b = static_cast<int>(random() % 4); b > 0; --b) {
      Breakline line;
      for (int v = static_cast<int>(random() % 4) + 1; v > 0; --v) {
        line.vertices.push_back({coord(), coord(), static_cast<double>(random() % 8) * 0.25});
      }
      in.breaklines.push_back(line);
    }
    if (random() % 3 == 0) in.maxSideM = 6;
    // A boundary line, often crossing or touching itself or enclosing nothing.
    if (random() % 2 == 0) {
      for (int v = static_cast<int>(random() % 7); v > 0; --v)
        in.boundary.push_back({coord(), coord(), static_cast<double>(random() % 8) * 0.25});
    }
    const TerrainModel m = buildTerrain(in);
    EXPECT_EQ(m.edge == ModelEdge::Hull, in.boundary.empty());
    if (m.edge == ModelEdge::BoundaryLine) {
      // Every triangle inside the line: its centroid not outside the polygon.
      for (const TerrainTriangle& t : m.triangles) {
        double x = 0, y = 0;
        for (int i = 0; i < 3; ++i) {
          x += m.vertices[t.v[i]].x / 3;
          y += m.vertices[t.v[i]].y / 3;
        }
        bool inside = false;  // odd-even rule
        for (std::size_t i = 0, j = in.boundary.size() - 1; i < in.boundary.size(); j = i++) {
          const TerrainVertex3 &a = in.boundary[i], &b = in.boundary[j];
          if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
        EXPECT_TRUE(inside) << x << " " << y;
      }
    }
    for (const TerrainTriangle& t : m.triangles) {
      for (int i = 0; i < 3; ++i) {
        ASSERT_GE(t.v[i], 0);
        ASSERT_LT(static_cast<std::size_t>(t.v[i]), m.vertices.size());
      }
    }
    expectSoundContours(m, traceContours(m, {0.25, false}), 1e-6);
    traceContours(m, {0.25, true});
  }
}

}  // namespace
}  // namespace tessarel::map
