// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/line_styles.h"

#include <cmath>
#include <string>

#include "map/linework/text.h"

namespace tessarel::map {

LinePen lineWorkPen(std::string_view layer) {
  const std::string key = linework::upperCase(linework::trimmed(layer));
  const auto has = [&key](const char* word) { return key.find(word) != std::string::npos; };
  LinePen pen;
  if (has("ЗАБОР") || has("ОГРАЖД")) {
    pen.style = LineStyle::Dashed;
    pen.dashMm = 2.0;
    pen.gapMm = 0.8;
  } else if (has("РАСТИТЕЛЬН")) {
    pen.style = LineStyle::Dotted;
    pen.widthMm = 0.3;
    pen.gapMm = 0.8;
  } else if (has("ОТКОС")) {
    pen.style = LineStyle::Ticked;
    pen.tickMm = 2.0;
    pen.shortTickMm = 1.0;
    pen.tickStepMm = 1.2;
  } else if (has("ГИДРОГР") || has("УРЕЗ")) {
    pen.colour = Rgb{0, 100, 200};
  } else if (has("ЗДАНИ")) {
    pen.widthMm = 0.3;
  }
  return pen;
}

LinePen contourPen(bool index) {
  LinePen pen;
  pen.colour = kContourBrown;
  pen.widthMm = index ? 0.35 : 0.15;
  return pen;
}

std::vector<PageSegment> slopeTicks(const std::vector<PagePoint>& points, bool closed, const LinePen& pen) {
  std::vector<PageSegment> ticks;
  if (pen.style != LineStyle::Ticked || !(pen.tickStepMm > 0) || points.size() < 2) return ticks;
  double next = pen.tickStepMm / 2;  // along the line, from its start
  double walked = 0;
  bool longTick = true;
  const std::size_t sides = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < sides; ++i) {
    const PagePoint& a = points[i];
    const PagePoint& b = points[(i + 1) % points.size()];
    const double dc = b.column - a.column, dr = b.row - a.row;
    const double length = std::hypot(dc, dr);
    if (!(length > 0)) continue;
    // Right of the direction (dc, dr) with the row downwards: (-dr, dc).
    const double rc = -dr / length, rr = dc / length;
    for (; next <= walked + length; next += pen.tickStepMm) {
      const double t = (next - walked) / length;
      const double c = a.column + dc * t, r = a.row + dr * t;
      const double tick = longTick ? pen.tickMm : pen.shortTickMm;
      ticks.push_back({c, r, c + rc * tick, r + rr * tick});
      longTick = !longTick;
    }
    walked += length;
  }
  return ticks;
}

}  // namespace tessarel::map
