// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the plan shows, decided without a toolkit: marks (control points,
// stations, surveyed points, resected stations) with their labels, the lines
// between them, and the bounds; the view onto them (centre and metres per
// pixel); the choices that depend on the view (grid step, scale bar, which
// labels fit) and the point under a click.
//
// Coordinates are plane coordinates as surveyors draw them: X north (up on
// the screen), Y east (right on the screen), in metres. Screen positions are
// pixels of a drawing surface, column to the right, row downwards; for a sheet
// the "pixel" is a device unit of the printer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/conventional_signs.h"
#include "map/label_placer.h"
#include "map/linework/line_work.h"
#include "map/results.h"

namespace tessarel::map {

struct Relief;

enum class MarkKind {
  ControlTriangle,  // a catalog point
  Station,          // a survey station
  SurveyedPoint,    // a point computed by the survey
  ResectedStation,  // a station computed by a resection
};

enum class StrokeKind {
  Orientation,   // station -> its orientation point
  Sight,         // station -> a point it sighted
  TriangleSide,  // a side of a resection triangle (mark, reflector, station)
};

// A mark and its label: "name" and the height. Priority orders the labels
// when they do not all fit: 0 first.
struct PlanMark {
  MarkKind kind = MarkKind::ControlTriangle;
  double x = 0;           // north, m
  double y = 0;           // east, m
  std::size_t point = 0;  // index into Results::points
  int priority = 0;
  // The conventional sign drawn instead of the kind's mark: a free station's
  // own, or the one the code table names for the point's code.
  PointSign sign = PointSign::None;
};

struct PlanStroke {
  StrokeKind kind = StrokeKind::Sight;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// An axis-aligned box in plane coordinates; empty until a point is included.
struct PlanBounds {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool empty = true;

  void include(double x, double y);
  bool contains(double x, double y) const { return !empty && x >= minX && x <= maxX && y >= minY && y <= maxY; }
  bool intersects(const PlanBounds& other) const;
  double centreX() const { return (minX + maxX) / 2; }
  double centreY() const { return (minY + maxY) / 2; }
};

// The view of the plan on a drawing surface: the plane point at the centre of
// the surface and the metres one pixel spans (> 0). The surface's top-left
// corner is at (left, top) of the device.
struct PlanViewport {
  double centreX = 0;  // north, m
  double centreY = 0;  // east, m
  double metresPerPixel = 1;
  double left = 0, top = 0;      // device position of the surface's top-left corner
  double width = 1, height = 1;  // size of the surface, pixels

  double column(double x, double y) const;          // device column of a plane point
  double row(double x, double y) const;             // device row of a plane point
  double northAt(double column, double row) const;  // plane X under a device position
  double eastAt(double column, double row) const;   // plane Y under a device position
  PlanBounds visible() const;                       // the plane area the surface shows

  // Zooms by `factor` (> 1 enlarges) keeping the plane point under the
  // device position (column, row) in place.
  void zoomAt(double column, double row, double factor);
  // Moves the plan with the pointer by (dColumn, dRow) pixels.
  void pan(double dColumn, double dRow);
};

// The smallest extent a view shows, m: a single point or points on one
// north-south or east-west line still get a sensible view.
inline constexpr double kMinimumExtent = 20.0;

// The view that shows all of `bounds` on a surface of width x height pixels
// with `margin` pixels free on each side; empty bounds give a view of the
// origin at 1 m a pixel.
PlanViewport fitView(const PlanBounds& bounds, double left, double top, double width, double height,
                     double margin);

// The spacing of the coordinate grid, m: the smallest 1, 2 or 5 x 10^k whose
// lines lie at least `minimumPixels` apart.
double gridStep(double metresPerPixel, double minimumPixels);

// The length of a scale bar, m: the largest 1, 2 or 5 x 10^k that spans at
// most `maximumPixels`.
double scaleBarLength(double metresPerPixel, double maximumPixels);

// A label of the plan window: its mark and its box, pixels.
struct ShownLabel {
  std::size_t mark = 0;
  double left = 0, top = 0, width = 0, height = 0;
};
// The width of a mark's label, pixels.
using LabelWidth = std::function<double(std::size_t mark)>;

class PlanModel {
 public:
  PlanModel() = default;
  // Builds the marks and lines of a run's results. Every point gets one
  // mark; a line whose ends are not points is skipped.
  explicit PlanModel(Results results);

  const Results& results() const { return results_; }
  const std::vector<PlanMark>& marks() const { return marks_; }
  const std::vector<PlanStroke>& strokes() const { return strokes_; }
  const PlanBounds& bounds() const { return bounds_; }

  // The line work of the survey's field codes: its lines are drawn by their
  // layers, and a point of the plan that is a coded point (the same name
  // and the same X, Y within a millimetre) takes the sign the table names
  // for its code, if the sign is one the plan knows.
  void setLineWork(const linework::LineWork& work);
  const std::vector<linework::Line>& lineWork() const { return lineWork_; }
  // The relief whose contours the plan draws; nullptr: none.
  void setRelief(std::shared_ptr<const Relief> relief) { relief_ = std::move(relief); }
  const Relief* relief() const { return relief_.get(); }
  bool empty() const { return marks_.empty(); }

  std::size_t count(MarkKind kind) const;
  std::size_t count(StrokeKind kind) const;

  const PlacedPoint& pointOf(const PlanMark& mark) const { return results_.points[mark.point]; }
  // The label of a mark: its name and its height with 3 decimals.
  std::string name(const PlanMark& mark) const { return pointOf(mark).name; }
  std::string heightText(const PlanMark& mark) const;
  // What a click on a mark reports: its kind and name, X, Y, H, the station
  // that sighted it (the orientation point of a station, the mark of a
  // resection) and the file and row it came from. One line, UTF-8.
  std::string describe(std::size_t mark) const;

  // Indexes of the marks inside `area` (through the spatial index).
  std::vector<std::size_t> marksIn(const PlanBounds& area) const;

  // The mark nearest to the plane point within `radius` metres; of marks at
  // the same place the one of the highest priority. Nothing when none is
  // that close.
  std::optional<std::size_t> hitTest(double x, double y, double radius) const;

  // The marks whose labels the view shows, and where: in the order of
  // priority, each label a box of its measured width (`width(mark)`, the
  // toolkit's font metrics) by `height` pixels, `gap` pixels from the mark's
  // centre: right of its mark centred on its row, else left of it, else
  // above or below it at the right, then at the left; wholly inside the
  // view, no box overlapping one already taken; at most `maximum` labels.
  // No label is narrower than `narrowest`: a mark with no room for that
  // much at any place is passed over without measuring.
  // A mark at the place of a labelled one with the same name and height is
  // named by that label. No label meets a box of `keepOff` (what the view
  // draws over the plan: its scale bar, its north arrow).
  std::vector<ShownLabel> labelsFor(const PlanViewport& view, const LabelWidth& width, double height,
                                    double narrowest, double gap, std::size_t maximum,
                                    const std::vector<PageBox>& keepOff = {}) const;

 private:
  void buildIndex();
  std::size_t cellOf(double x, double y) const;

  Results results_;
  std::vector<linework::Line> lineWork_;
  std::shared_ptr<const Relief> relief_;
  std::vector<PlanMark> marks_;
  std::vector<PlanStroke> strokes_;
  PlanBounds bounds_;

  // Uniform grid over the bounds: the marks of cell c are
  // cellMarks_[cellStart_[c] .. cellStart_[c + 1]).
  std::size_t columns_ = 0, rows_ = 0;
  double cellSize_ = 1;
  std::vector<std::uint32_t> cellStart_;
  std::vector<std::uint32_t> cellMarks_;
};

}  // namespace tessarel::map
