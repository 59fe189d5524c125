// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/plan_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "map/segment_clip.h"
#include "map/terrain/relief.h"

namespace tessarel::map {
namespace {

// The pen with its millimetres in device units.
LinePen inDevice(LinePen pen, double dotsPerMm) {
  pen.widthMm *= dotsPerMm;
  pen.dashMm *= dotsPerMm;
  pen.gapMm *= dotsPerMm;
  pen.tickMm *= dotsPerMm;
  pen.shortTickMm *= dotsPerMm;
  pen.tickStepMm *= dotsPerMm;
  return pen;
}

PagePoint along(const PagePoint& a, const PagePoint& b, double t) {
  return {a.column + (b.column - a.column) * t, a.row + (b.row - a.row) * t};
}

// The polyline cut to the box: the runs of it inside, each a polyline of
// its own. A closed polyline wholly inside stays one closed line.
void addClipped(std::vector<DrawnLine>& out, const std::vector<PagePoint>& points, bool closed, const LinePen& pen,
                const PageBox& box, const std::string& layer = {}) {
  if (points.size() < 2) return;
  const std::size_t sides = closed ? points.size() : points.size() - 1;
  std::vector<DrawnLine> runs;
  DrawnLine run;
  run.pen = pen;
  bool cut = false;
  const auto flush = [&] {
    if (run.points.size() >= 2) runs.push_back(run);
    run.points.clear();
  };
  for (std::size_t i = 0; i < sides; ++i) {
    const PagePoint& a = points[i];
    const PagePoint& b = points[(i + 1) % points.size()];
    double t0 = 0, t1 = 1;
    if (!clipParameters(a, b, box, t0, t1)) {
      cut = true;
      flush();
      continue;
    }
    if (t0 > 0) {
      cut = true;
      flush();
    }
    if (run.points.empty()) run.points.push_back(along(a, b, t0));
    run.points.push_back(along(a, b, t1));
    if (t1 < 1) {
      cut = true;
      flush();
    }
  }
  flush();
  if (closed && !cut && runs.size() == 1) {
    runs[0].points.pop_back();  // the first point again
    runs[0].closed = true;
  } else if (closed && runs.size() >= 2 && !runs.front().points.empty()) {
    // A closed line cut by the box: its last run goes on into its first.
    const PagePoint& end = runs.back().points.back();
    const PagePoint& start = runs.front().points.front();
    if (end.column == start.column && end.row == start.row) {
      runs.back().points.insert(runs.back().points.end(), runs.front().points.begin() + 1,
                                runs.front().points.end());
      runs.erase(runs.begin());
    }
  }
  for (DrawnLine& r : runs) {
    r.ticks = slopeTicks(r.points, r.closed, pen);
    r.layer = layer;
    out.push_back(std::move(r));
  }
}

PageBox viewBox(const PlanViewport& view) { return {view.left, view.top, view.width, view.height}; }

void drawContours(PlanDrawing& drawing, const Relief& relief, const PlanViewport& view, double dotsPerMm,
                  const TextWidth& width) {
  const PageBox box = viewBox(view);
  const PlanBounds ground = view.visible();
  std::vector<PagePoint> points;
  for (const Contour& c : relief.contourLines()) {
    PlanBounds extent;
    for (const ContourPoint& p : c.points) extent.include(p.x, p.y);
    if (!extent.intersects(ground)) continue;
    points.clear();
    for (const ContourPoint& p : c.points) points.push_back({view.column(p.x, p.y), view.row(p.x, p.y)});
    addClipped(drawing.contours, points, c.closed, inDevice(contourPen(c.index), dotsPerMm), box);
  }
  const double scale = view.metresPerPixel * dotsPerMm * 1000;
  const double size = kContourLabelSize * dotsPerMm;
  for (const ContourLabel& label : relief.labels(scale)) {
    if (!ground.contains(label.x, label.y)) continue;
    DrawnText text;
    text.text = label.text;
    text.at = {view.column(label.x, label.y), view.row(label.x, label.y)};
    // A direction clockwise from north is, on the device, that angle less a
    // right angle clockwise from the columns.
    text.angleDeg = label.directionRad * 180 / std::numbers::pi - 90;
    text.size = size;
    text.width = width(label.text, kContourLabelSize) * dotsPerMm;
    text.colour = kContourBrown;
    const double a = text.angleDeg * std::numbers::pi / 180;
    const double halfColumns = std::abs(std::cos(a)) * text.width / 2 + std::abs(std::sin(a)) * size / 2;
    const double halfRows = std::abs(std::sin(a)) * text.width / 2 + std::abs(std::cos(a)) * size / 2;
    text.bounds = {text.at.column - halfColumns, text.at.row - halfRows, 2 * halfColumns, 2 * halfRows};
    // Never cut by the edge: a label that does not fit whole is left out,
    // and so is one over a label already kept (contours close together).
    if (!within(text.bounds, box)) continue;
    const bool free = std::none_of(drawing.contourLabels.begin(), drawing.contourLabels.end(),
                                   [&](const DrawnText& other) { return overlaps(other.bounds, text.bounds); });
    if (free) drawing.contourLabels.push_back(std::move(text));
  }
}

void drawLineWork(PlanDrawing& drawing, const std::vector<linework::Line>& lines, const PlanViewport& view,
                  double dotsPerMm) {
  const PageBox box = viewBox(view);
  const PlanBounds ground = view.visible();
  std::vector<PagePoint> points;
  for (const linework::Line& line : lines) {
    PlanBounds extent;
    for (const linework::LineVertex& v : line.vertices) extent.include(v.position.x, v.position.y);
    // An arc's bulge reaches beyond its ends by at most half its chord.
    const double grow = std::max(extent.maxX - extent.minX, extent.maxY - extent.minY) / 2;
    extent.include(extent.minX - grow, extent.minY - grow);
    extent.include(extent.maxX + grow, extent.maxY + grow);
    if (!extent.intersects(ground)) continue;
    points.clear();
    const std::size_t n = line.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
      const linework::LineVertex& v = line.vertices[i];
      points.push_back({view.column(v.position.x, v.position.y), view.row(v.position.x, v.position.y)});
      if (v.bulge == 0 || (i + 1 == n && !line.closed)) continue;
      // An arc's segment as short chords (at most 5 degrees each), worked
      // out in CAD axes (east, north), where the bulge is counterclockwise
      // positive: the centre lies square to the chord's middle at
      // (chord / 2) / tan(theta / 2) on its left.
      const linework::LineVertex& w = line.vertices[(i + 1) % n];
      const double ea = v.position.y, na = v.position.x, eb = w.position.y, nb = w.position.x;
      const double chord = std::hypot(eb - ea, nb - na);
      if (!(chord > 0)) continue;
      const double theta = 4 * std::atan(v.bulge);  // the included angle, counterclockwise positive
      const double ue = (eb - ea) / chord, un = (nb - na) / chord;
      const double d = chord / 2 / std::tan(theta / 2);
      const double ec = (ea + eb) / 2 - un * d, nc = (na + nb) / 2 + ue * d;
      const double radius = std::hypot(ea - ec, na - nc);
      const double start = std::atan2(na - nc, ea - ec);
      const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(theta) / (5 * std::numbers::pi / 180))));
      for (int k = 1; k < steps; ++k) {
        const double angle = start + theta * k / steps;
        const double north = nc + radius * std::sin(angle), east = ec + radius * std::cos(angle);
        points.push_back({view.column(north, east), view.row(north, east)});
      }
    }
    addClipped(drawing.lineWork, points, line.closed, inDevice(lineWorkPen(line.layer), dotsPerMm), box,
               line.layer);
  }
}

}  // namespace

std::vector<PageSegment> PlanDrawing::segments() const {
  std::vector<PageSegment> out;
  for (const std::vector<DrawnLine>* lines : {&contours, &lineWork}) {
    for (const DrawnLine& l : *lines) {
      const std::size_t n = l.points.size();
      for (std::size_t i = 0; i + 1 < n || (l.closed && i < n); ++i) {
        const PagePoint& a = l.points[i];
        const PagePoint& b = l.points[(i + 1) % n];
        out.push_back({a.column, a.row, b.column, b.row});
      }
      out.insert(out.end(), l.ticks.begin(), l.ticks.end());
    }
  }
  return out;
}

PlanDrawing planDrawing(const PlanModel& model, const PlanViewport& view, double dotsPerMm,
                        const TextWidth& width) {
  PlanDrawing drawing;
  if (model.relief()) drawContours(drawing, *model.relief(), view, dotsPerMm, width);
  drawLineWork(drawing, model.lineWork(), view, dotsPerMm);
  return drawing;
}

}  // namespace tessarel::map
