// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Cutting a straight segment to a box, for everything the plan draws.

#include "map/conventional_signs.h"
#include "map/label_placer.h"

namespace tessarel::map {

// The part of the segment a-b inside the box (a point on the box's edge is
// inside), as parameters t0 <= t1 of a + t (b - a); false when none
// (Liang-Barsky).
bool clipParameters(const PagePoint& a, const PagePoint& b, const PageBox& box, double& t0, double& t1);

}  // namespace tessarel::map
