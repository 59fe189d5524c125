// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/plan_legend.h"

#include <algorithm>

#include "map/plan_legend_messages.h"

namespace tessarel::map {

std::vector<LegendRow> drawingLegend(const PlanPage& page, const PlanModel& model) {
  std::vector<LegendRow> rows;
  for (const DrawnLine& l : page.drawing.lineWork) {
    std::string text = l.layer;
    std::replace(text.begin(), text.end(), '_', ' ');
    const bool seen =
        std::any_of(rows.begin(), rows.end(), [&](const LegendRow& r) { return r.line && r.text == text; });
    if (!seen) rows.push_back({text, true, lineWorkPen(l.layer), PointSign::None});
  }
  for (bool index : {false, true}) {
    const LinePen pen = contourPen(index);
    const bool drawn = std::any_of(page.drawing.contours.begin(), page.drawing.contours.end(),
                                   [&](const DrawnLine& c) { return c.pen.widthMm == pen.widthMm; });
    if (drawn)
      rows.push_back({index ? legend_text::kIndexContours : legend_text::kContours, true, pen, PointSign::None});
  }
  std::vector<PointSign> signs;
  const auto add = [&](std::size_t mark) {
    const PointSign s = model.marks()[mark].sign;
    if (s != PointSign::None && std::find(signs.begin(), signs.end(), s) == signs.end()) signs.push_back(s);
  };
  for (const PageLabel& l : page.labels) add(l.mark);
  for (std::size_t mark : page.unplaced) add(mark);
  std::sort(signs.begin(), signs.end());
  for (PointSign s : signs) rows.push_back({legend_text::signName(s), false, {}, s});
  return rows;
}

}  // namespace tessarel::map
