// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The printable plan sheet, decided without a toolkit: the paper, the scale,
// where the map, its margin, the legend and the title block lie on the page
// (millimetres from the page's top-left corner), and the texts of the title
// block.
//
// The page from the top: the map's frame with a margin around it (grid
// coordinates next to the frame, the neighbouring sheets' numbers further
// out), under it the scale ("Масштаб 1:500") and the scale bar, and at the
// foot a strip with the legend (and the north arrow) at the left and the
// title block at the right. Nothing but the plan lies inside the map's frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/plan_model.h"
#include "map/sheet_grid.h"

namespace tessarel::map {

enum class Paper { A4, A3 };

// Which part of the plan the sheets show.
enum class SheetChoice {
  All,      // at a scale: every sheet of the grid that holds something
  Number,   // at a scale: the sheet `sheet` of that grid
  At,       // at a scale: the sheet of the grid that holds `at`
  Centred,  // at a scale: one page centred on `at` (what a window shows)
};

struct SheetOptions {
  Paper paper = Paper::A4;
  bool landscape = false;
  // Scale denominator (1000 for 1:1000); nothing: one page at the smallest
  // standard scale that holds the work (far points left off and named).
  std::optional<double> scale;
  SheetChoice choice = SheetChoice::All;
  int sheet = 0;  // SheetChoice::Number: 1..
  PlanPoint at;   // SheetChoice::At, Centred
  // The south-west corner of one sheet of the grid; nothing: corners at
  // multiples of a sheet's ground size.
  std::optional<PlanPoint> corner;
  int heightDecimals = 2;  // of the heights in the labels, 0..3
};

// "1:1000" -> 1000, "fit" -> nothing. A text that is neither, or a
// denominator outside 1..10^7, is a CommandError naming it.
std::optional<double> parseScale(std::string_view text);
// "A4", "A3", "A4-portrait", "A3-landscape" (any letter case). Anything else
// is a CommandError naming it.
SheetOptions parsePaper(std::string_view text);
// A sheet number "1", "2", ... (at most 999999). Anything else is a
// CommandError naming it.
int parseSheetNumber(std::string_view text);

// The origin of the sheet grid as the user types it: "X Y", the north and
// the east of one sheet's south-west corner, m (blanks around and between;
// a point as the decimal separator); an empty text: none (corners at round
// coordinates). Anything else, or a coordinate beyond 10^8 m, is a
// CommandError naming it.
std::optional<PlanPoint> parseGridOrigin(std::string_view text);
// The decimals of the heights in the labels: "2" or "3". Anything else is a
// CommandError naming it.
int parseHeightDecimals(std::string_view text);

// The options of a plan as the user gives them: the paper and the scale as
// typed ("" for A4 upright and a fitted scale), the grid's origin as typed
// ("" for corners at round coordinates) and the heights' decimals. Throws
// as the parsers above.
SheetOptions sheetOptionsOf(std::string_view paper, std::string_view scale, std::string_view gridOrigin,
                            int heightDecimals);

enum class PlanFileKind { Pdf, Png, Svg };
// The kind of a plan file by the ending of its name (any letter case); a
// name ending otherwise is a CommandError naming it.
PlanFileKind planFileKind(std::string_view path);

// The standard scales a sheet is drawn at: 1:100 up to 1:1 000 000.
const std::vector<double>& standardScales();

// The particulars in the title block: the main window's fields and the
// plan's own (coordinate and height systems).
struct Particulars {
  std::string object, location, customer, contractor, computedBy, checkedBy, date;
  std::string contract, instrument, coordinateSystem, heightSystem;
};

// One row of the title block: caption and text.
struct TitleRow {
  std::string caption;
  std::string text;
};
// The rows of the title block; `sheet` is the sheet's number text ("3 из 7"),
// left out when empty.
std::vector<TitleRow> titleRows(const Particulars& particulars, double scale, const std::string& sheet = {});

// "1:1000" for 1000.
std::string scaleText(double scale);

struct SheetRect {
  double left = 0, top = 0, width = 0, height = 0;  // mm
};

struct SheetLayout {
  double pageWidth = 210, pageHeight = 297;  // mm
  SheetRect frame;                           // the border of all that is drawn
  SheetRect map;                             // the map's frame: the plan is drawn inside it only
  SheetRect scaleLine;                       // under the margin: the scale and the scale bar
  SheetRect legend;                          // bottom left, with the north arrow
  SheetRect title;                           // bottom right
  double scale = 1000;                       // denominator
  double centreX = 0, centreY = 0;           // plane point at the map's centre, m
};

// Widths of the margin round the map's frame, mm: grid coordinates in the
// inner band, the neighbours' numbers in the outer one.
inline constexpr double kGridLabelBand = 4;
inline constexpr double kMarginBand = 10;

// The size of the map's frame on a paper, mm: whole 5 cm steps, so that the
// grid crosses (every 10 cm) fall on the same places of every sheet.
struct MapSize {
  double width = 0, height = 0;
};
MapSize mapSize(const SheetOptions& options);

// The page of a plan at `scale` with the map centred on (centreX, centreY).
SheetLayout pageLayout(const SheetOptions& options, double scale, double centreX, double centreY);

// The page of a plan that shows `extent` whole: at options.scale centred on
// it, or at the smallest standard scale that holds it with 5 mm to spare
// on each side.
SheetLayout layoutSheet(const SheetOptions& options, const PlanBounds& extent);

// The view of the map area for a device of `dotsPerMillimetre`.
PlanViewport sheetViewport(const SheetLayout& layout, double dotsPerMillimetre);

}  // namespace tessarel::map
