// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/plan_verb.h"

#include "base/errors.h"
#include "base/messages.h"
#include "base/ui.h"
#include "batch/plan_verb_messages.h"
#include "commands/session.h"
#include "map/plan_model.h"
#include "map/plan_pages.h"
#include "map/plan_sheet.h"

#if TESSAREL_PLAN_SHEET
#include "batch/plan_sheet_module.h"
#include "batch/verb_module.h"
#endif

namespace tessarel::batch {

void runPlanVerb(Session& session, const std::vector<std::string>& given) {
  // The options first, wherever they stand after PATH; the rest by place.
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < given.size(); ++i) {
    const std::string& option = given[i];
    const bool known = i > 0 && (option == "--coordinates" || option == "--heights" || option == "--origin" ||
                                 option == "--decimals");
    if (!known) {
      arguments.push_back(option);
      continue;
    }
    if (i + 1 == given.size()) throw CommandError(msg::plan::planOptionWithoutText(option));
    const std::string& text = given[++i];
    if (option == "--coordinates") {
      session.fMain.planCoordinateSystem = text;
    } else if (option == "--heights") {
      session.fMain.planHeightSystem = text;
    } else if (option == "--origin") {
      map::parseGridOrigin(text);  // refused here, before anything is drawn
      session.fMain.planGridOrigin = text;
    } else {
      session.fMain.planHeightDecimals = map::parseHeightDecimals(text);
    }
  }
  if (arguments.size() > 4) throw CommandError(msg::plan::planExtraArgument(arguments[4]));
  const std::string scale = arguments.size() > 1 ? arguments[1] : std::string();
  const std::string paper = arguments.size() > 2 ? arguments[2] : std::string();
  const std::string sheet = arguments.size() > 3 ? arguments[3] : std::string();
#if TESSAREL_PLAN_SHEET
  // The painter is in the plan sheet module, loaded by the first plan.
  const auto& module = *static_cast<const PlanSheetModule*>(moduleEntry(kPlanSheetModule));
  session.fMain.writePlan(arguments.at(0), scale, paper, sheet, module.writeSheet);
#else
  // Built without the painter: the arguments are still checked as they
  // would be, and the drawing itself says it cannot be made.
  session.fMain.writePlan(
      arguments.at(0), scale, paper, sheet,
      [](const std::string&, const map::PlanModel&, const map::SheetOptions&, const map::Particulars&,
         std::string&) -> std::vector<map::PlanPage> { throw CommandError(msg::plan::kNoPlanSheet); });
#endif
}

}  // namespace tessarel::batch
