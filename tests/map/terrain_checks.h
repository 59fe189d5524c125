// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Checks shared by the terrain tests: what every set of contours must satisfy
// whatever the ground (no gap, no duplicate vertex, on the surface).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "map/terrain/contours.h"
#include "map/terrain/terrain_model.h"

namespace tessarel::map::testing {

inline double cross2(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// The heights of the model at (x, y) from every triangle that holds it
// (several on an edge or a vertex; none outside the model).
inline std::vector<double> surfaceHeights(const TerrainModel& m, double x, double y, double tol = 1e-7) {
  std::vector<double> heights;
  for (const TerrainTriangle& t : m.triangles) {
    const TerrainVertex3& a = m.vertices[t.v[0]];
    const TerrainVertex3& b = m.vertices[t.v[1]];
    const TerrainVertex3& c = m.vertices[t.v[2]];
    const double area = cross2(a.x, a.y, b.x, b.y, c.x, c.y);
    const double wa = cross2(b.x, b.y, c.x, c.y, x, y) / area;
    const double wb = cross2(c.x, c.y, a.x, a.y, x, y) / area;
    const double wc = 1 - wa - wb;
    if (wa < -tol || wb < -tol || wc < -tol) continue;
    heights.push_back(wa * a.h + wb * b.h + wc * c.h);
  }
  return heights;
}

// True when (x, y) lies on an edge of a triangle that has no neighbour there.
inline bool onModelEdge(const TerrainModel& m, double x, double y, double tol = 1e-7) {
  for (const TerrainTriangle& t : m.triangles) {
    for (int i = 0; i < 3; ++i) {
      if (t.neighbour[i] >= 0) continue;
      const TerrainVertex3& a = m.vertices[t.v[(i + 1) % 3]];
      const TerrainVertex3& b = m.vertices[t.v[(i + 2) % 3]];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      const double off = std::fabs(cross2(a.x, a.y, b.x, b.y, x, y)) / length;
      const double along = ((x - a.x) * (b.x - a.x) + (y - a.y) * (b.y - a.y)) / length;
      if (off < tol && along > -tol && along < length + tol) return true;
    }
  }
  return false;
}

// Every contour a proper polyline on the surface at its level, open ones
// ending on the edge of the model, and every edge of the model that a level
// crosses between its ends crossed by exactly one contour vertex.
inline void expectSoundContours(const TerrainModel& m, const ContourSet& set, double tolM = 1e-7) {
  std::map<double, std::vector<const Contour*>> byLevel;
  for (const Contour& c : set.contours) {
    byLevel[c.h].push_back(&c);
    ASSERT_GE(c.points.size(), c.closed ? 3u : 2u) << "level " << c.h;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
      EXPECT_FALSE(c.points[i].x == c.points[i + 1].x && c.points[i].y == c.points[i + 1].y)
          << "duplicate vertex at level " << c.h;
    }
    if (c.closed) {
      EXPECT_FALSE(c.points.front().x == c.points.back().x && c.points.front().y == c.points.back().y)
          << "closed contour repeats its first vertex at level " << c.h;
    } else {
      EXPECT_TRUE(onModelEdge(m, c.points.front().x, c.points.front().y)) << "gap at level " << c.h;
      EXPECT_TRUE(onModelEdge(m, c.points.back().x, c.points.back().y)) << "gap at level " << c.h;
    }
    for (const ContourPoint& p : c.points) {
      const std::vector<double> heights = surfaceHeights(m, p.x, p.y);
      ASSERT_FALSE(heights.empty()) << "contour vertex off the model at level " << c.h;
      for (double h : heights) EXPECT_NEAR(h, c.h, tolM) << "at " << p.x << " " << p.y;
    }
  }
  EXPECT_EQ(set.levels, byLevel.size());
  // Each edge once (from the triangle on its left), crossed strictly inside.
  for (const auto& [level, contours] : byLevel) {
    for (std::size_t ti = 0; ti < m.triangles.size(); ++ti) {
      const TerrainTriangle& t = m.triangles[ti];
      for (int i = 0; i < 3; ++i) {
        if (t.neighbour[i] >= 0 && static_cast<std::size_t>(t.neighbour[i]) < ti) continue;
        const TerrainVertex3& a = m.vertices[t.v[(i + 1) % 3]];
        const TerrainVertex3& b = m.vertices[t.v[(i + 2) % 3]];
        if (!(std::min(a.h, b.h) < level && level < std::max(a.h, b.h))) continue;
        const double s = (level - a.h) / (b.h - a.h);
        const double x = a.x + s * (b.x - a.x), y = a.y + s * (b.y - a.y);
        int found = 0;
        for (const Contour* c : contours) {
          for (const ContourPoint& p : c->points) found += std::hypot(p.x - x, p.y - y) < 1e-6;
        }
        EXPECT_EQ(found, 1) << "edge crossing at " << x << " " << y << " level " << level;
      }
    }
  }
}

}  // namespace tessarel::map::testing
