// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The printable plan sheet, decided without a toolkit: the paper, the scale,
// where the map, the legend and the title block lie on the page (millimetres
// from the page's top-left corner), and the texts of the title block.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/plan_model.h"

namespace tessarel {
}

namespace tessarel::map {

enum class Paper { A4, A3 };

struct SheetOptions {
  Paper paper = Paper::A4;
  bool landscape = false;
  // Scale denominator (1000 for 1:1000); nothing: the smallest standard scale
  // at which the whole plan fits on the sheet.
  std::optional<double> scale;
};

// "1:1000" -> 1000, "fit" -> nothing. A text that is neither, or a
// denominator outside 1..10^7, is a CommandError naming it.
std::optional<double> parseScale(std::string_view text);
// "A4", "A3", "A4-portrait", "A3-landscape" (any letter case). Anything else
// is a CommandError naming it.
SheetOptions parsePaper(std::string_view text);

enum class PlanFileKind { Pdf, Png, Svg };
// The kind of a plan file by the ending of its name (any letter case); a
// name ending otherwise is a CommandError naming it.
PlanFileKind planFileKind(std::string_view path);

// The standard scales a sheet is drawn at: 1:100 up to 1:1 000 000.
const std::vector<double>& standardScales();

// The particulars in the title block, as the main window's fields hold them.
struct Particulars {
  std::string object, location, customer, contractor, computedBy, checkedBy, date;
};

// One row of the title block: caption and text.
struct TitleRow {
  std::string caption;
  std::string text;
};
std::vector<TitleRow> titleRows(const Particulars& particulars, double scale);

// "1:1000" for 1000.
std::string scaleText(double scale);

struct SheetRect {
  double left = 0, top = 0, width = 0, height = 0;  // mm
};

struct SheetLayout {
  double pageWidth = 210, pageHeight = 297;  // mm
  SheetRect frame;                           // the drawing frame
  SheetRect map;                             // the plan inside the frame
  SheetRect legend;                          // bottom left, under the map
  SheetRect title;                           // bottom right, under the map
  double scale = 1000;                       // denominator
  double centreX = 0, centreY = 0;           // plane point at the map's centre, m
};

// The page of a plan: at a given scale centred on the median of the points
// (a far-off orientation mark does not pull the sheet away from the work);
// at "fit" centred on the bounds, at the smallest standard scale that holds
// them.
SheetLayout layoutSheet(const SheetOptions& options, const PlanModel& model);

// The view of the map area for a device of `dotsPerMillimetre`.
PlanViewport sheetViewport(const SheetLayout& layout, double dotsPerMillimetre);

}  // namespace tessarel::map
