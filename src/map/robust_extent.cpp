// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/robust_extent.h"

#include <algorithm>

namespace tessarel::map {
namespace {

constexpr double kFenceSpreads = 3;

struct Fence {
  double low = 0, high = 0;
  bool holds(double v) const { return v >= low && v <= high; }
};

// The quartiles by nearest rank of the values, then the fences around them.
Fence fenceOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t last = values.size() - 1;
  const double q1 = values[last / 4];
  const double q3 = values[last - last / 4];
  const double spread = std::max(q3 - q1, kMinimumExtent);
  return {q1 - kFenceSpreads * spread, q3 + kFenceSpreads * spread};
}

}  // namespace

RobustExtent robustExtent(const PlanModel& model) {
  RobustExtent extent;
  if (model.empty()) return extent;
  std::vector<double> north, east;
  north.reserve(model.marks().size());
  east.reserve(model.marks().size());
  for (const PlanMark& m : model.marks()) {
    north.push_back(m.x);
    east.push_back(m.y);
  }
  const Fence alongNorth = fenceOf(std::move(north));
  const Fence alongEast = fenceOf(std::move(east));
  for (std::size_t i = 0; i < model.marks().size(); ++i) {
    const PlanMark& m = model.marks()[i];
    if (alongNorth.holds(m.x) && alongEast.holds(m.y)) {
      extent.kept.include(m.x, m.y);
    } else {
      extent.leftOff.push_back(i);
    }
  }
  return extent;
}

}  // namespace tessarel::map
