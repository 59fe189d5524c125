// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The pages of a plan, laid out without a toolkit: for each sheet the page,
// the grid crosses inside the map's frame, the coordinates and the
// neighbours' numbers in its margin, where every label goes, and what the
// page leaves out. The painter draws exactly this; the tests check it.
//
// Sizes on paper, mm: mark symbols kMarkSize, label names kNameSize,
// heights kHeightSize, margin texts kMarginTextSize. Text widths come from
// the caller (the toolkit's font metrics; a test's estimate).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "map/label_placer.h"
#include "map/plan_drawing.h"
#include "map/plan_model.h"
#include "map/plan_sheet.h"

namespace tessarel::map {

inline constexpr double kMarkSize = 2.2;
inline constexpr double kNameSize = 2.0;
inline constexpr double kHeightSize = 1.7;
inline constexpr double kMarginTextSize = 2.0;
inline constexpr double kCrossArm = 3.0;     // half a grid cross, mm
inline constexpr double kGridSpacing = 100;  // between grid crosses, mm of paper

// A text of the margin: box on the page, size; an upright one reads upwards
// along a side of the frame (its box is as wide as the text is high).
struct MarginText {
  std::string text;
  PageBox box;
  double size = kMarginTextSize;
  bool upright = false;
};

// A mark's label: the name on the first line, the height on the second.
// Marks at one place with the same name and height (a station set up on a
// catalog point) share one label: `alike` are the others it names.
struct PageLabel {
  std::size_t mark = 0;
  std::string name, height;
  PlacedLabel at;
  std::vector<std::size_t> alike;
};

struct PlanPage {
  SheetLayout layout;
  int number = 0;  // of the sheet in the grid; 0 for a page that is not one (fit, centred, empty)
  int sheets = 0;  // sheets in the grid (0 when not a grid)
  std::vector<PageSegment> crosses;  // grid crosses and the ticks on the frame
  std::vector<MarginText> gridLabels;
  std::vector<MarginText> neighbours;
  // The contours and the line work on the map, mm of the page: a contour
  // label that a mark's label or symbol would cover is left out.
  PlanDrawing drawing;
  std::vector<PageLabel> labels;
  std::vector<std::size_t> unplaced;  // marks of the page whose label found no place (and those alike)
  // Marks of the plan that a page standing alone leaves out (fit, one sheet,
  // a centred page), one of marks at one place with the same name; empty
  // when the pages are the whole grid.
  std::vector<std::size_t> leftOut;
};

// The pages for `options`. At a scale with SheetChoice::All, one page per
// kept sheet of the grid (none for an empty plan: then one empty page). A
// sheet number beyond the grid is a CommandError naming it.
std::vector<PlanPage> planPages(const PlanModel& model, const SheetOptions& options, const TextWidth& width);

// How many pages planPages gives for `options` (without laying them out):
// what a picture of one page must be told before anything is written.
std::size_t planPageCount(const PlanModel& model, const SheetOptions& options);

// "186.24": a height in a label with `decimals` decimals.
std::string labelHeight(double height, int decimals);

// The number of a page for the title block: "3 из 7"; empty when the page is
// not a sheet of a grid.
std::string sheetNumberText(const PlanPage& page);

// Names of marks, separated by ", ".
std::string namesOf(const PlanModel& model, const std::vector<std::size_t>& marks);

}  // namespace tessarel::map
