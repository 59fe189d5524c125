// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The extent a fitted plan shows: the work, not a far orientation mark that
// would shrink it to a dot. Along each axis the marks between the quartiles
// set the spread (at least kMinimumExtent); a mark further than three
// spreads beyond a quartile is left off, and the others' bounds are the
// extent. Two far groups of about equal size both stay; so does a job of
// two or three marks.

#include <cstddef>
#include <vector>

#include "map/plan_model.h"

namespace tessarel::map {

struct RobustExtent {
  PlanBounds kept;                   // bounds of the marks kept; empty for an empty model
  std::vector<std::size_t> leftOff;  // indexes into PlanModel::marks(), in their order
};

RobustExtent robustExtent(const PlanModel& model);

}  // namespace tessarel::map
