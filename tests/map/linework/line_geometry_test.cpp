// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The geometry of the line work against hand values: the rectangle squared
// from three corners, arcs through three points as bulges, and the length
// and area of lines with arcs.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "map/linework/arc.h"
#include "map/linework/line_work.h"
#include "map/linework/rectangle.h"

namespace tessarel::linework {
namespace {

constexpr double kPi = std::numbers::pi;

// A point given in CAD axes (east, north), as the hand values are worked.
Point en(double east, double north, double h = 0) { return Point{north, east, h}; }

// A rigid motion of the plane: turned by `angle` about the origin, then
// moved; heights kept.
Point moved(const Point& p, double angle, double dx, double dy) {
  const double c = std::cos(angle), s = std::sin(angle);
  return Point{dx + c * p.x - s * p.y, dy + s * p.x + c * p.y, p.h};
}

// Three corners of a square of side L whose angle at b is opened by the
// corners' offsets e: a = (L, -e), b = (0, 0), c = (-e, L) in (east, north).
// By symmetry the fitted square has b' = (-e/2, -e/2), a' = (L, -e/2),
// c' = (-e/2, L), so its fourth corner is (L, L) (not a + c - b =
// (L - e, L - e), the parallelogram's), and b moves the most: e/√2.
TEST(Rectangle, FourthCornerAndSquaringAgainstHandValues) {
  const double L = 20, e = 0.02;
  const Point a = en(L, -e, 101.0), b = en(0, 0, 100.0), c = en(-e, L, 100.5);
  struct Case {
    const char* what;
    double angle, dx, dy;
  };
  const Case cases[] = {
      {"as worked", 0, 0, 0},
      {"turned and moved to survey-sized coordinates", 0.7, 593463.265, 2325001.351},
      {"turned a half turn and more", 3.9, -1200.5, 480.25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::optional<SquaredRectangle> r = squareRectangle(
        moved(a, k.angle, k.dx, k.dy), moved(b, k.angle, k.dx, k.dy), moved(c, k.angle, k.dx, k.dy));
    ASSERT_TRUE(r);
    const Point want = moved(en(L, L), k.angle, k.dx, k.dy);
    EXPECT_NEAR(r->fourth.x, want.x, 1e-7);
    EXPECT_NEAR(r->fourth.y, want.y, 1e-7);
    EXPECT_NEAR(r->fourth.h, 101.0 + 100.5 - 100.0, 1e-12);  // the plane through the three
    const Point wantB = moved(en(-e / 2, -e / 2), k.angle, k.dx, k.dy);
    EXPECT_NEAR(r->fittedB.x, wantB.x, 1e-7);
    EXPECT_NEAR(r->fittedB.y, wantB.y, 1e-7);
    EXPECT_NEAR(r->residualM, e / std::sqrt(2.0), 1e-9);
  }
}

TEST(Rectangle, ATrueRectangleEitherWayRoundIsKeptAndNoneOnALine) {
  // Corners given clockwise and counterclockwise.
  for (const bool clockwise : {true, false}) {
    const Point a = en(0, 8), b = en(0, 0), c = en(clockwise ? -5 : 5, 0);
    const std::optional<SquaredRectangle> r = squareRectangle(a, b, c);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->fourth.y, clockwise ? -5 : 5, 1e-9);
    EXPECT_NEAR(r->fourth.x, 8, 1e-9);
    EXPECT_NEAR(r->residualM, 0, 1e-9);
  }
  EXPECT_FALSE(squareRectangle(en(0, 0), en(5, 0), en(10, 0)));
  EXPECT_FALSE(squareRectangle(en(1, 1), en(1, 1), en(10, 0)));
}

// Points of a circle of radius 10 about (100, 200), at directions taken
// counterclockwise from east: an arc through 0°, 60° and 150° has bulges
// tan(60°/4) and tan(90°/4); run the other way they turn negative.
TEST(Arc, BulgesOfThreePointsOnACircle) {
  auto on = [](double degrees) {
    return en(100 + 10 * std::cos(degrees * kPi / 180), 200 + 10 * std::sin(degrees * kPi / 180));
  };
  const ArcBulges ccw = arcThrough(on(0), on(60), on(150));
  EXPECT_NEAR(ccw.first, std::tan(15 * kPi / 180), 1e-12);
  EXPECT_NEAR(ccw.second, std::tan(22.5 * kPi / 180), 1e-12);
  const ArcBulges cw = arcThrough(on(150), on(60), on(0));
  EXPECT_NEAR(cw.first, -std::tan(22.5 * kPi / 180), 1e-12);
  EXPECT_NEAR(cw.second, -std::tan(15 * kPi / 180), 1e-12);
  // More than half the circle: 0° -> 170° -> 300° sweeps 170° then 130°.
  const ArcBulges wide = arcThrough(on(0), on(170), on(300));
  EXPECT_NEAR(wide.first, std::tan(170.0 / 4 * kPi / 180), 1e-12);
  EXPECT_NEAR(wide.second, std::tan(130.0 / 4 * kPi / 180), 1e-12);

  // Each segment's arc is the circle's: its middle on the circle, its
  // length r θ.
  const Point mid = arcMiddle(on(0), on(60), ccw.first);
  EXPECT_NEAR(mid.x, on(30).x, 1e-9);
  EXPECT_NEAR(mid.y, on(30).y, 1e-9);
  EXPECT_NEAR(segmentLength(on(60), on(150), ccw.second), 10 * kPi / 2, 1e-9);

  // Three points on a line draw no arc.
  const ArcBulges straight = arcThrough(en(0, 0), en(1, 1), en(2, 2));
  EXPECT_EQ(straight.first, 0);
  EXPECT_EQ(straight.second, 0);
}

TEST(LineMeasures, LengthAndAreaWithArcs) {
  // A half disc: the arc from (10, 0) over (0, 10) to (-10, 0), closed by
  // its diameter. Area π r² / 2, length π r + 2 r; traced either way.
  for (const bool reversed : {false, true}) {
    Line line;
    line.closed = true;
    std::vector<Point> p = {en(10, 0), en(0, 10), en(-10, 0)};
    if (reversed) std::swap(p[0], p[2]);
    const ArcBulges b = arcThrough(p[0], p[1], p[2]);
    line.vertices = {{"1", p[0], b.first, false}, {"2", p[1], b.second, false}, {"3", p[2], 0, false}};
    EXPECT_NEAR(planArea(line), kPi * 100 / 2, 1e-9);
    EXPECT_NEAR(planLength(line), kPi * 10 + 20, 1e-9);
    line.closed = false;
    EXPECT_EQ(planArea(line), 0);
    EXPECT_NEAR(planLength(line), kPi * 10, 1e-9);
  }
  // A square with one side bent outwards by a half circle: 100 + π 25 / 2.
  Line shape;
  shape.closed = true;
  shape.vertices = {{"a", en(0, 0), 0, false},
                    {"b", en(10, 0), 1.0, false},
                    {"c", en(10, 10), 0, false},
                    {"d", en(0, 10), 0, false}};
  // Bulge 1 from (10, 0) to (10, 10) is a half circle to the right: east, out.
  EXPECT_NEAR(planArea(shape), 100 + kPi * 25 / 2, 1e-9);
}

}  // namespace
}  // namespace tessarel::linework
