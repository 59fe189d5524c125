// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Contour lines traced across the triangles of a terrain model.
//
// A level is a whole multiple of the interval; every fifth (height a multiple
// of five intervals) is an index contour. Each piece of a contour is one
// polyline, closed where it closes; open pieces end on the edge of the model.
// Walking along a contour, the higher ground is on the left as drawn on the
// map (X up, Y right).
//
// Heights exactly on a level: a vertex counts as above a level when its height
// is at or over it (h >= level). The tracing is therefore the same as for a
// level lowered by an infinitesimal: every triangle that the level crosses has
// exactly two crossed edges and the pieces join edge to edge without a gap.
// A crossed edge whose upper vertex is exactly on the level is crossed at that
// vertex, taken as it is (no position is moved or rounded); where consecutive
// crossings fall on the same vertex they are one vertex of the polyline. Round
// a summit, or a ridge, exactly on the level the piece would go there and back
// along the same sides: such a spike is taken out, and a closed piece made of
// nothing else (a summit or summit ridge exactly on a level) is no contour. A
// flat area exactly on a level lies above it: the contour follows its lower rim.

#include <cstddef>
#include <vector>

#include "map/terrain/terrain_model.h"

namespace tessarel::map {

struct ContourPoint {
  double x = 0, y = 0;  // X north, Y east, metres
};

struct Contour {
  double h = 0;                      // the level, metres
  bool index = false;                // an index contour (a multiple of five intervals)
  bool closed = false;               // the last point joins the first (which is not repeated)
  std::vector<ContourPoint> points;  // two or more; three or more when closed
};

struct ContourOptions {
  double intervalM = 0.5;  // one of kContourIntervals
  // Cut the corners of the polylines once (a quarter of each side), except at
  // a vertex of the model and on a breakline or boundary edge, and only where
  // the cut stays inside the two triangles the corner lies in: a smoothed
  // contour never crosses a breakline, nor another triangle edge than before.
  bool smooth = false;
};

inline constexpr double kContourIntervals[] = {0.1, 0.25, 0.5, 1, 2, 5};

// True for one of kContourIntervals (within a micrometre).
bool isContourInterval(double m);

struct ContourSet {
  double intervalM = 0;
  bool smoothed = false;  // traced with ContourOptions::smooth
  std::vector<Contour> contours;  // by level upwards
  std::size_t levels = 0;         // levels that have at least one contour
};

// Throws std::invalid_argument when options.intervalM is not a contour interval.
ContourSet traceContours(const TerrainModel& model, const ContourOptions& options);

}  // namespace tessarel::map
