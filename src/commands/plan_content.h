// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the plan window and the plan sheets show: the results of the working
// files, the line work of the survey's codes (when the codes file stands
// beside the field file) and the relief computed last in this run.

#include "map/plan_model.h"

namespace tessarel {

class MainCommands;

// The plan of the run as it stands. A file that cannot be read is the
// FileError, ReadError or CommandError naming it.
map::PlanModel planContentOf(const MainCommands& window);

}  // namespace tessarel
