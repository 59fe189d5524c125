// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The conventional signs a plan draws at points: a small set of the common
// ones of topographic plans at 1:500-1:2000 (station, control point,
// manhole, pole, tree, spot height) and the free station's own symbol. A
// point takes the sign its code names in the code table (the SIGN column);
// a point without one keeps the mark of its kind.
//
// A sign is drawn from parts given in millimetres of paper around the
// point (column to the right, row downwards); every part lies inside a
// square of kMarkSize (2.2 mm) centred on the point, the box the labels
// keep off, so that a sign never lies under a label.

#include <string_view>
#include <vector>

namespace tessarel::map {

enum class PointSign {
  None,          // the mark of the point's kind
  Station,       // "станция": a survey station over a marked point
  ControlPoint,  // "пункт": a point of the control network
  Manhole,       // "колодец", "люк"
  Pole,          // "столб", "опора"
  Tree,          // "дерево"
  SpotHeight,    // "отметка", "отметка_земли": a height point
  FreeStation,   // a free station (its station adjusted from known points)
};

// The sign a code table names: the words above, in any letter case, "_" and
// "-" read as blanks; anything else is PointSign::None.
PointSign signOfName(std::string_view name);

// A colour, 0..255 each.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};

// A point of a sign or a line on paper, mm.
struct PagePoint {
  double column = 0, row = 0;
};

// One part of a sign: a circle (centre points[0], radius), a polyline or a
// closed polygon through `points`; outlined `widthMm` wide, or filled.
struct SignPart {
  enum class Shape { Circle, Polyline, Polygon };
  Shape shape = Shape::Circle;
  std::vector<PagePoint> points;  // relative to the point, mm
  double radiusMm = 0;
  bool filled = false;
  double widthMm = 0.18;
  Rgb colour = kBlack;
};

// The parts of a sign, back to front; empty for PointSign::None.
const std::vector<SignPart>& signParts(PointSign sign);

// The half side of the smallest square, centred on the point, that holds
// every part of the sign (its outlines' widths included), mm.
double signHalfSize(PointSign sign);

}  // namespace tessarel::map
