// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Circular arcs of the line work, as bulges (see line_work.h for the sign).
// Points are in the surveying axes (X north, Y east), metres.

#include "formats/point.h"

namespace tessarel::linework {

struct ArcBulges {
  double first = 0;   // of the segment a -> b
  double second = 0;  // of the segment b -> c
};

// The bulges of the arc that runs from `a` through `b` to `c`. Both are 0
// when the three points lie on a straight line (or two of them coincide):
// the segments are then straight.
ArcBulges arcThrough(const Point& a, const Point& b, const Point& c);

// Length in the plane of the segment from `a` to `b` with `bulge`.
double segmentLength(const Point& a, const Point& b, double bulge);

// The area between the segment's arc and its chord, signed as the area of a
// ring traced counterclockwise in CAD axes is positive: it adds to that of
// the polygon when the arc bends outwards. 0 for a straight segment.
double segmentBulgeArea(const Point& a, const Point& b, double bulge);

// The point halfway along the segment's arc (on the chord's middle when
// straight).
Point arcMiddle(const Point& a, const Point& b, double bulge);

}  // namespace tessarel::linework
