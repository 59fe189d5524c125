// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/plan_report.h"

#include <string>

#include "base/messages.h"
#include "base/ui.h"

namespace tessarel {

void reportPlanPages(Ui& ui, const map::PlanModel& model, const std::vector<map::PlanPage>& pages) {
  namespace m = msg::plan;
  if (pages.size() > 1) ui.message(m::sheetsWritten(static_cast<int>(pages.size())));
  for (const map::PlanPage& page : pages) {
    if (!page.leftOut.empty()) ui.message(m::pointsLeftOut(page.leftOut.size(), map::namesOf(model, page.leftOut)));
    if (!page.unplaced.empty())
      ui.message(m::labelsUnplaced(page.number ? std::to_string(page.number) : std::string(), page.unplaced.size(),
                                   map::namesOf(model, page.unplaced)));
  }
}

}  // namespace tessarel
