// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Paints the plan model with a QPainter: the window's canvas and the sheet
// (PDF, PNG, SVG) share it. Positions come from a PlanViewport in device
// units, computed in double precision, so coordinates of 10^7 m lose nothing
// to the painter's own transform. Only what lies in the view is painted.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "map/plan_drawing.h"
#include "map/plan_model.h"

class QPainter;

namespace tessarel::qt {

// Sizes in device units (pixels on screen, dots on paper).
struct PlanStyle {
  double markSize = 8;     // side of a mark
  double fontSize = 11;    // height of label text
  double lineWidth = 1.2;  // marks, orientation lines, triangle sides
  double thinWidth = 0.6;  // sight lines, grid
  double dotsPerMm = 3.6;  // device units a millimetre of paper takes (conventional signs)
  std::size_t maximumLabels = 1500;
  // What is drawn over the plan (a view's scale bar and north arrow): the
  // labels of the marks and of the grid keep off it.
  std::vector<QRectF> keepOff;

  static PlanStyle screen();
  // Sizes for paper at `dotsPerMillimetre`: a 2.2 mm mark, 2 mm label text.
  static PlanStyle paper(double dotsPerMillimetre);
};

// A sans-serif font with Cyrillic (DejaVu Sans, Liberation Sans), `pixelSize`
// device units high.
QFont planFont(double pixelSize, bool bold = false);

// The coordinate grid over the view, each line labelled with its X or Y at
// the view's left and top edges.
void paintGrid(QPainter& painter, const map::PlanViewport& view, const PlanStyle& style);

// The contours, their heights and the line work of a drawing whose units
// are `scale` device units each (1 for a drawing made for this device).
void paintDrawing(QPainter& painter, const map::PlanDrawing& drawing, double scale);

// A conventional sign centred at `at`.
void paintSign(QPainter& painter, map::PointSign sign, QPointF at, const PlanStyle& style);

// Lines, marks (a mark with a sign drawn as its sign) and the labels that
// fit, clipped to the view.
void paintPlan(QPainter& painter, const map::PlanModel& model, const map::PlanViewport& view,
               const PlanStyle& style);

// A scale bar whose left end is at `at` (its baseline), at most `maximumLength`
// device units long, with its length in metres above it and, when given,
// the scale ("1:1000") after it.
void paintScaleBar(QPainter& painter, const map::PlanViewport& view, const PlanStyle& style, QPointF at,
                   double maximumLength, const QString& scale = QString());

// A north arrow `size` units high whose tip is at `tip`, "С" under it.
void paintNorthArrow(QPainter& painter, QPointF tip, double size, const PlanStyle& style);

// The boxes of a view's scale bar (bottom left) and north arrow (top right).
std::vector<QRectF> viewFurniture(const map::PlanViewport& view);
// The scale bar and the north arrow of a view, each on a light box.
void paintViewFurniture(QPainter& painter, const map::PlanViewport& view, const PlanStyle& style);

// One mark's symbol centred at `at` (also the legend's samples).
void paintMarkSymbol(QPainter& painter, map::MarkKind kind, QPointF at, const PlanStyle& style);
// One line's pen sample from `from` to `to` (the legend's samples).
void paintStrokeSample(QPainter& painter, map::StrokeKind kind, QPointF from, QPointF to, const PlanStyle& style);

}  // namespace tessarel::qt
