// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// How the lines of a plan are drawn: the line work by its layer (solid;
// dashed for fences; dotted for the edges of vegetation; a line with ticks
// for slopes) and the contours (brown; index contours thicker). Sizes are
// millimetres of paper.
//
// A slope's ticks stand on the right of the line as it was surveyed (the
// crew walks the top of a slope with its foot on the right), long and short
// by turns, square to the line.

#include <string_view>
#include <vector>

#include "map/conventional_signs.h"
#include "map/label_placer.h"

namespace tessarel::map {

enum class LineStyle { Solid, Dashed, Dotted, Ticked };

struct LinePen {
  LineStyle style = LineStyle::Solid;
  Rgb colour = kBlack;
  double widthMm = 0.2;
  // Dashed and dotted: the length of a dash (0 for a dot) and of a gap, mm.
  double dashMm = 0, gapMm = 0;
  // Ticked: the long and short ticks' lengths and the step between ticks, mm.
  double tickMm = 0, shortTickMm = 0, tickStepMm = 0;
};

// The pen of a layer of the code table (any letter case; "_" for a blank):
// fences and enclosures ("Заборы", "Ограждения") dashed, vegetation edges
// ("Границы_растительности") dotted, slopes ("Откосы") ticked, water
// ("Гидрография") blue; every other layer solid black.
LinePen lineWorkPen(std::string_view layer);

inline constexpr Rgb kContourBrown{150, 75, 0};
// The pen of a contour: brown, an index contour thicker.
LinePen contourPen(bool index);
// The height of a contour label's text, mm.
inline constexpr double kContourLabelSize = 1.8;

// The ticks of a slope drawn along the polyline `points` (closed: back to
// the first): one every pen.tickStepMm along the line, the first half a
// step from its start, long and short by turns, on the right of the line
// going from point to point (column to the right, row downwards). Nothing
// for a pen that is not Ticked or a line shorter than a step.
std::vector<PageSegment> slopeTicks(const std::vector<PagePoint>& points, bool closed, const LinePen& pen);

}  // namespace tessarel::map
