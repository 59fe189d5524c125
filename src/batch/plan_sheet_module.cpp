// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The module kPlanSheetModule: the plan's sheet writer for the plan verb.

#include "batch/plan_sheet_module.h"

#include "batch/verb_module.h"
#include "qt/plan_sheet_writer.h"

namespace tessarel::batch {
namespace {

constexpr PlanSheetModule kSheetWriter{qt::writePlanSheet};

}  // namespace
}  // namespace tessarel::batch

extern "C" const void* tessarel_module_entry() { return &tessarel::batch::kSheetWriter; }
