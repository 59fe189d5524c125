// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What a written plan tells its user after "План записан": the number of
// sheets, and by name the points a page leaves out and those whose labels
// found no place. Nothing is left off a plan silently.

#include <vector>

#include "map/plan_model.h"
#include "map/plan_pages.h"

namespace tessarel {

class Ui;

// One message a fact, in the order of the pages.
void reportPlanPages(Ui& ui, const map::PlanModel& model, const std::vector<map::PlanPage>& pages);

}  // namespace tessarel
