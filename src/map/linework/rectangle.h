// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A rectangle from three measured corners, as a building is surveyed when
// its fourth corner cannot be reached: the rectangle nearest to the three
// corners (least squares over their six coordinates; its two sides are
// square by construction) gives the fourth corner. The measured corners are
// not moved: the line keeps them as surveyed, and how far they lie from the
// fitted rectangle is reported.
//
// Points in the surveying axes (X north, Y east, H), metres.

#include <optional>

#include "formats/point.h"

namespace tessarel::linework {

struct SquaredRectangle {
  Point fourth;  // the corner opposite `b`; H from the plane through the three
  // The fitted corners that stand for the measured a, b, c.
  Point fittedA, fittedB, fittedC;
  // The largest distance from a measured corner to its fitted one, metres.
  double residualM = 0;
};

// The rectangle with corners a, b, c, d in that order around it: `b` is the
// corner between the sides b-a and b-c. Empty when the three corners lie
// on one line or two of them coincide (no rectangle is defined).
std::optional<SquaredRectangle> squareRectangle(const Point& a, const Point& b, const Point& c);

}  // namespace tessarel::linework
