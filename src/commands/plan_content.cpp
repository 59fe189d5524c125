// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/plan_content.h"

#include "commands/line_work_step.h"
#include "commands/main_commands.h"
#include "map/results.h"
#include "map/terrain/relief.h"

namespace tessarel {

map::PlanModel planContentOf(const MainCommands& window) {
  map::PlanModel model(map::readResults());
  if (const std::optional<linework::LineWork> work = surveyLineWork(window)) model.setLineWork(*work);
  model.setRelief(window.relief);
  return model;
}

}  // namespace tessarel
