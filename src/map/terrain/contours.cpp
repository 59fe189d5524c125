// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/terrain/contours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace tessarel::map {
namespace {

// A level is k * numerator / denominator: the division is rounded once, so a
// level such as 100.5 at 0.1 m is the same number as a height read as "100.5".
struct Interval {
  std::int64_t numerator = 1, denominator = 2;
  double level(std::int64_t k) const {
    return static_cast<double>(k * numerator) / static_cast<double>(denominator);
  }
};

Interval intervalOf(double m) {
  static constexpr Interval kRational[] = {{1, 10}, {1, 4}, {1, 2}, {1, 1}, {2, 1}, {5, 1}};
  for (std::size_t i = 0; i < std::size(kContourIntervals); ++i) {
    if (std::fabs(m - kContourIntervals[i]) < 1e-6) return kRational[i];
  }
  throw std::invalid_argument("contour interval");
}

// A polyline vertex while tracing: where it lies on the model.
struct TracedPoint {
  double x = 0, y = 0;
  int edgeFrom = -1, edgeTo = -1;  // the model edge it lies on; -1: on a model vertex
  bool fixed = false;              // a smoothing keeps it
};

bool samePlace(const TracedPoint& a, const TracedPoint& b) { return a.x == b.x && a.y == b.y; }

class Tracer {
 public:
  Tracer(const TerrainModel& model) : model_(model), visit_(model.triangles.size(), -1) {}

  // The pieces of one level, each as its traced points.
  void trace(double level, std::int64_t stamp, const std::vector<int>& triangles,
             std::vector<std::vector<TracedPoint>>& pieces, std::vector<bool>& closed) {
    level_ = level;
    for (int t : triangles) {
      if (visit_[static_cast<std::size_t>(t)] == stamp) continue;
      // Back up to the start of an open piece, or round a closed one.
      int start = t;
      bool isClosed = false;
      for (;;) {
        const int n = neighbourAcross(start, upEdge(start));
        if (n < 0) break;
        if (n == t) {
          isClosed = true;
          break;
        }
        start = n;
      }
      std::vector<TracedPoint> points;
      if (!isClosed) points.push_back(crossing(start, upEdge(start)));
      int at = start;
      do {
        visit_[static_cast<std::size_t>(at)] = stamp;
        const int down = downEdge(at);
        points.push_back(crossing(at, down));
        at = neighbourAcross(at, down);
      } while (at >= 0 && at != start);
      pieces.push_back(std::move(points));
      closed.push_back(isClosed);
    }
  }

 private:
  bool above(int vertex) const { return model_.vertices[static_cast<std::size_t>(vertex)].h >= level_; }
  const TerrainTriangle& tri(int t) const { return model_.triangles[static_cast<std::size_t>(t)]; }
  int corner(int t, int i) const { return tri(t).v[static_cast<std::size_t>(i % 3)]; }

  // Edge i runs from corner i+1 to corner i+2 (counter-clockwise). The level
  // crosses it going up when it runs from below to above the level.
  int upEdge(int t) const {
    for (int i = 0; i < 3; ++i) {
      if (!above(corner(t, i + 1)) && above(corner(t, i + 2))) return i;
    }
    return 0;  // not reached: the triangle is crossed
  }
  int downEdge(int t) const {
    for (int i = 0; i < 3; ++i) {
      if (above(corner(t, i + 1)) && !above(corner(t, i + 2))) return i;
    }
    return 0;
  }
  int neighbourAcross(int t, int edge) const { return tri(t).neighbour[static_cast<std::size_t>(edge)]; }

  TracedPoint crossing(int t, int edge) const {
    const int a = corner(t, edge + 1), b = corner(t, edge + 2);
    const int high = above(a) ? a : b, low = above(a) ? b : a;
    const TerrainVertex3& hv = model_.vertices[static_cast<std::size_t>(high)];
    const TerrainVertex3& lv = model_.vertices[static_cast<std::size_t>(low)];
    const bool fixedEdge = tri(t).constrained[static_cast<std::size_t>(edge)];
    if (hv.h == level_) return {hv.x, hv.y, -1, -1, true};
    // From the lower vertex always, so both triangles of the edge agree.
    const double s = (level_ - lv.h) / (hv.h - lv.h);
    return {lv.x + s * (hv.x - lv.x), lv.y + s * (hv.y - lv.y), low, high, fixedEdge};
  }

  const TerrainModel& model_;
  std::vector<std::int64_t> visit_;
  double level_ = 0;
};

// Merges consecutive crossings at one vertex and takes out the spikes a
// piece makes round a ridge exactly on the level (there and back along the
// same sides); false when nothing is left of the piece.
bool tidy(std::vector<TracedPoint>& points, bool& closed) {
  std::vector<TracedPoint> kept;
  for (const TracedPoint& p : points) {
    if (!kept.empty() && samePlace(kept.back(), p)) {
      kept.back().fixed = kept.back().fixed || p.fixed;
    } else if (kept.size() >= 2 && samePlace(kept[kept.size() - 2], p)) {
      kept.pop_back();
    } else {
      kept.push_back(p);
    }
  }
  // Round the seam of a closed piece as well.
  while (closed && kept.size() >= 2) {
    const std::size_t n = kept.size();
    if (samePlace(kept.front(), kept.back())) {
      kept.pop_back();
    } else if (n >= 3 && samePlace(kept[n - 2], kept.front())) {
      kept.resize(n - 2);
    } else if (n >= 3 && samePlace(kept[1], kept.back())) {
      kept.erase(kept.begin());
      kept.pop_back();
    } else {
      break;
    }
  }
  if (closed && kept.size() < 3) return false;
  points = std::move(kept);
  return points.size() >= 2;
}

double cross(const TracedPoint& o, const TracedPoint& a, double x, double y) {
  return (a.x - o.x) * (y - o.y) - (a.y - o.y) * (x - o.x);
}

// True when (x, y) lies inside or on the triangle p, v, q.
bool inCorner(const TracedPoint& p, const TracedPoint& v, const TracedPoint& q, double x, double y) {
  const double d1 = cross(p, v, x, y), d2 = cross(v, q, x, y), d3 = cross(q, p, x, y);
  const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

void smooth(std::vector<TracedPoint>& points, bool closed, const TerrainModel& model) {
  const std::size_t n = points.size();
  if (n < 3) return;
  std::vector<TracedPoint> out;
  for (std::size_t i = 0; i < n; ++i) {
    const TracedPoint& v = points[i];
    const bool end = !closed && (i == 0 || i + 1 == n);
    if (end || v.fixed || v.edgeFrom < 0) {
      out.push_back(v);
      continue;
    }
    const TracedPoint& u = points[(i + n - 1) % n];
    const TracedPoint& w = points[(i + 1) % n];
    TracedPoint p{v.x + 0.25 * (u.x - v.x), v.y + 0.25 * (u.y - v.y)};
    TracedPoint q{v.x + 0.25 * (w.x - v.x), v.y + 0.25 * (w.y - v.y)};
    const TerrainVertex3& a = model.vertices[static_cast<std::size_t>(v.edgeFrom)];
    const TerrainVertex3& b = model.vertices[static_cast<std::size_t>(v.edgeTo)];
    if (cross(p, v, q.x, q.y) == 0 || inCorner(p, v, q, a.x, a.y) || inCorner(p, v, q, b.x, b.y)) {
      out.push_back(v);
      continue;
    }
    out.push_back(p);
    out.push_back(q);
  }
  points = std::move(out);
}

}  // namespace

bool isContourInterval(double m) {
  return std::any_of(std::begin(kContourIntervals), std::end(kContourIntervals),
                     [m](double i) { return std::fabs(m - i) < 1e-6; });
}

ContourSet traceContours(const TerrainModel& model, const ContourOptions& options) {
  const Interval interval = intervalOf(options.intervalM);
  ContourSet set;
  set.intervalM = options.intervalM;
  set.smoothed = options.smooth;
  if (model.triangles.empty()) return set;

  // The levels each triangle crosses: hmin < level <= hmax.
  double low = model.vertices.front().h, high = low;
  for (const TerrainVertex3& v : model.vertices) {
    low = std::min(low, v.h);
    high = std::max(high, v.h);
  }
  const double step = interval.level(1);
  const std::int64_t kLow = static_cast<std::int64_t>(std::floor(low / step)) - 1;
  const std::int64_t kHigh = static_cast<std::int64_t>(std::ceil(high / step)) + 1;
  std::vector<std::vector<int>> byLevel(static_cast<std::size_t>(kHigh - kLow + 1));
  for (std::size_t t = 0; t < model.triangles.size(); ++t) {
    double tLow = 1e300, tHigh = -1e300;
    for (int v : model.triangles[t].v) {
      tLow = std::min(tLow, model.vertices[static_cast<std::size_t>(v)].h);
      tHigh = std::max(tHigh, model.vertices[static_cast<std::size_t>(v)].h);
    }
    std::int64_t k = static_cast<std::int64_t>(std::floor(tLow / step));
    while (interval.level(k) <= tLow) ++k;
    while (interval.level(k - 1) > tLow) --k;
    for (; interval.level(k) <= tHigh; ++k)
      byLevel[static_cast<std::size_t>(k - kLow)].push_back(static_cast<int>(t));
  }

  Tracer tracer(model);
  for (std::size_t i = 0; i < byLevel.size(); ++i) {
    if (byLevel[i].empty()) continue;
    const std::int64_t k = kLow + static_cast<std::int64_t>(i);
    std::vector<std::vector<TracedPoint>> pieces;
    std::vector<bool> closed;
    tracer.trace(interval.level(k), static_cast<std::int64_t>(i), byLevel[i], pieces, closed);
    bool any = false;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      bool isClosed = closed[p];
      if (!tidy(pieces[p], isClosed)) continue;
      if (options.smooth) smooth(pieces[p], isClosed, model);
      Contour c;
      c.h = interval.level(k);
      c.index = k % 5 == 0;
      c.closed = isClosed;
      c.points.reserve(pieces[p].size());
      for (const TracedPoint& t : pieces[p]) c.points.push_back({t.x, t.y});
      set.contours.push_back(std::move(c));
      any = true;
    }
    std::vector<int>().swap(byLevel[i]);
    if (any) ++set.levels;
  }
  return set;
}

}  // namespace tessarel::map
