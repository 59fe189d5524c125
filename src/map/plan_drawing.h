// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the plan draws under its marks, for one view, decided without a
// toolkit: the contours of the relief (brown, index contours thicker, their
// heights written along them) and over them the line work (each line with
// its layer's pen, a slope's ticks spelled out). The window and the sheet
// paint exactly this.
//
// Everything is in the view's device units (column to the right, row
// downwards), cut to the view's surface; pen widths, dashes, ticks and text
// sizes are the millimetres of line_styles.h times `dotsPerMm`, the device
// units a millimetre of paper takes (1 for a sheet laid out in millimetres).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "map/label_placer.h"
#include "map/line_styles.h"
#include "map/plan_model.h"

namespace tessarel::map {

// The width, mm, of a UTF-8 text set `size` mm high.
using TextWidth = std::function<double(std::string_view text, double size)>;

// A polyline of the drawing; `ticks` are a slope's ticks along it.
struct DrawnLine {
  std::vector<PagePoint> points;  // two or more
  bool closed = false;            // the last point joins the first
  LinePen pen;                    // sizes in device units
  std::vector<PageSegment> ticks;
  std::string layer;  // of the line work's line; empty for a contour
};

// A text standing on a line: centred on `at`, its baseline turned
// `angleDeg` clockwise from the device's columns (its top to the left of
// the baseline's direction), `size` high; `bounds` holds it whole.
struct DrawnText {
  std::string text;
  PagePoint at;
  double angleDeg = 0;
  double size = 0;
  double width = 0;
  Rgb colour = kBlack;
  PageBox bounds;
};

struct PlanDrawing {
  std::vector<DrawnLine> contours;
  std::vector<DrawnText> contourLabels;  // wholly inside the view, none over another
  std::vector<DrawnLine> lineWork;

  bool empty() const { return contours.empty() && lineWork.empty(); }
  // Every straight piece of the contours and the line work (ticks too): what
  // the labels of the marks had better not cross.
  std::vector<PageSegment> segments() const;
};

// The drawing of the model's relief and line work in `view`; `width` gives
// the width of a contour label's text (in millimetres for a size in
// millimetres).
PlanDrawing planDrawing(const PlanModel& model, const PlanViewport& view, double dotsPerMm,
                        const TextWidth& width);

}  // namespace tessarel::map
