// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/plan_verb.h"

#include "base/errors.h"
#include "base/messages.h"
#include "commands/session.h"
#include "base/ui.h"
#include "commands/plan_particulars.h"
#include "map/plan_sheet.h"

#if TESSAREL_PLAN_SHEET
#include "qt/plan_sheet_writer.h"
#endif

namespace tessarel::batch {

void runPlanVerb(Session& session, const std::vector<std::string>& arguments) {
  const std::string& path = arguments.at(0);
  map::planFileKind(path);
  const std::optional<double> scale = arguments.size() > 1 ? map::parseScale(arguments[1]) : std::nullopt;
  map::SheetOptions options =
      arguments.size() > 2 ? map::parsePaper(arguments[2]) : map::SheetOptions{};
  options.scale = scale;
#if TESSAREL_PLAN_SHEET
  const map::PlanModel model(map::readResults());
  qt::writePlanSheet(path, model, options, planParticularsOf(session.fMain));
  session.fMain.ui.message(msg::plan::planWritten(path));
#else
  (void)session;
  (void)path;
  throw CommandError(msg::plan::kNoPlanSheet);
#endif
}

}  // namespace tessarel::batch
