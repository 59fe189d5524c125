// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/plan_verb.h"

#include "app/errors.h"
#include "app/messages.h"
#include "app/session.h"
#include "app/ui.h"
#include "exchange/plan_particulars.h"
#include "exchange/plan_sheet.h"

#if TESSAREL_PLAN_SHEET
#include "qt/plan_sheet_writer.h"
#endif

namespace tessarel::batch {

void runPlanVerb(Session& session, const std::vector<std::string>& arguments) {
  const std::string& path = arguments.at(0);
  exchange::planFileKind(path);
  const std::optional<double> scale = arguments.size() > 1 ? exchange::parseScale(arguments[1]) : std::nullopt;
  exchange::SheetOptions options =
      arguments.size() > 2 ? exchange::parsePaper(arguments[2]) : exchange::SheetOptions{};
  options.scale = scale;
#if TESSAREL_PLAN_SHEET
  const exchange::PlanModel model(exchange::readResults());
  qt::writePlanSheet(path, model, options, exchange::particularsOf(session.fMain));
  session.fMain.ui.message(msg::plan::planWritten(path));
#else
  (void)session;
  (void)path;
  throw CommandError(msg::plan::kNoPlanSheet);
#endif
}

}  // namespace tessarel::batch
