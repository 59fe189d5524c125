// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The plan's sheet writer (Qt's painter, offscreen) for the plan verb, in
// the module kPlanSheetModule (see batch/verb_module.h).

#include <string>
#include <vector>

#include "map/plan_model.h"
#include "map/plan_pages.h"
#include "map/plan_sheet.h"

namespace tessarel::batch {

inline constexpr const char* kPlanSheetModule = "plan-sheet.so";

struct PlanSheetModule {
  // qt::writePlanSheet (qt/plan_sheet_writer.h)
  std::vector<map::PlanPage> (*writeSheet)(const std::string& path, const map::PlanModel& model,
                                           const map::SheetOptions& options, const map::Particulars& particulars,
                                           std::string& bytes);
};

}  // namespace tessarel::batch
