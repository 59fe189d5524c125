// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Where the heights of the index contours are written, as data for the plan.
//
// The text stands on the contour with its top towards the higher ground (it
// reads uphill, as a plan's contour heights do). Along each index contour the
// labels are at least kLabelSpacingSheetM of sheet apart: a piece of length L
// (on the sheet) gets n = floor(L / spacing) labels, one when it is shorter,
// none when it is shorter than kLabelMinPieceSheetM, spread evenly with the
// first and last half a gap from the ends (closed: evenly round).

#include <string>
#include <vector>

#include "map/terrain/contours.h"

namespace tessarel::map {

inline constexpr double kLabelSpacingSheetM = 0.20;
inline constexpr double kLabelMinPieceSheetM = 0.02;

struct ContourLabel {
  double x = 0, y = 0;  // on the contour, X north, Y east, metres
  // Direction of the text's baseline, clockwise from X (north), radians in
  // [0, 2*pi); the higher ground is to the left of it, where the text's top is.
  double directionRad = 0;
  double h = 0;
  std::string text;  // the height with the decimals the interval needs ("127.5")
};

// scaleDenominator: 500 for 1:500; must be positive.
std::vector<ContourLabel> placeContourLabels(const ContourSet& contours, double scaleDenominator);

// The decimals a height or an interval needs at this interval (1 for 0.1
// and 0.5 m, 2 for 0.25 m, none for whole metres).
int contourDecimals(double intervalM);

// The height as a label writes it for contours at this interval (a point
// for the decimals, whatever the C locale).
std::string contourHeightText(double h, double intervalM);

}  // namespace tessarel::map
