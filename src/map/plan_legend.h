// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The legend's rows for what a page draws besides the survey's own marks and
// lines: the layers of its line work, the contours (plain and index) and the
// conventional signs of its points, each once, in that order.

#include <string>
#include <vector>

#include "map/conventional_signs.h"
#include "map/line_styles.h"
#include "map/plan_pages.h"

namespace tessarel::map {

struct LegendRow {
  std::string text;   // UTF-8
  bool line = false;  // a line sample drawn with `pen` (sizes in mm); else the sign
  LinePen pen;
  PointSign sign = PointSign::None;
};

std::vector<LegendRow> drawingLegend(const PlanPage& page, const PlanModel& model);

}  // namespace tessarel::map
