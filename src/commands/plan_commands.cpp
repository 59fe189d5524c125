// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "Печать плана…" and the runner's plan verb: the plan sheets of what the
// working files hold, written to a file the user named. The drawing itself
// is the front end's (Qt's painter and PDF writer), passed in; the steps
// around it are the same for both: the arguments checked, the target
// checked and replaced only after a Yes, the sheets drawn into memory,
// written (checked) into a temporary file beside it and renamed into place
// when complete, and then
// what the pages leave out told by name: nothing is left off silently.

#include <vector>

#include "base/errors.h"
#include "base/messages.h"
#include "base/ui.h"
#include "commands/main_commands.h"
#include "commands/plan_content.h"
#include "commands/plan_particulars.h"
#include "commands/plan_report.h"
#include "commands/replace_policy.h"
#include "map/plan_model.h"
#include "map/plan_pages.h"

namespace tessarel {

void MainCommands::writePlan(const std::string& path, const std::string& scale, const std::string& paper,
                             const std::string& sheet, const SheetWriter& writeSheet) {
  map::planFileKind(path);
  map::SheetOptions options = map::sheetOptionsOf(paper, scale, planGridOrigin, planHeightDecimals);
  if (!sheet.empty()) {
    options.choice = map::SheetChoice::Number;
    options.sheet = map::parseSheetNumber(sheet);
  }
  writePlan(path, options, writeSheet);
}

void MainCommands::writePlan(const std::string& path, const map::SheetOptions& options,
                             const SheetWriter& writeSheet) {
  map::planFileKind(path);
  if (!agreeToReplace(ui, msg::plan::kPlanCaption, {path}, pickedInputs(*this))) return;

  const map::PlanModel model = planContentOf(*this);
  // A picture holds one page: refused before anything is drawn or staged.
  const std::size_t count = map::planPageCount(model, options);
  if (map::planFileKind(path) != map::PlanFileKind::Pdf && count > 1)
    throw CommandError(msg::plan::oneSheetPerPicture(path, static_cast<int>(count)));
  std::string bytes;
  const std::vector<map::PlanPage> pages = writeSheet(path, model, options, planParticularsOf(*this), bytes);
  StagedTarget target(path);
  target.write(bytes);
  target.commit();
  ui.message(msg::plan::planWritten(path));
  reportPlanPages(ui, model, pages);
}

void MainCommands::saveDrawnView(const std::string& path, const std::function<std::string()>& draw) {
  const std::string bytes = draw();
  if (!agreeToReplace(ui, msg::plan::kPlanCaption, {path}, pickedInputs(*this))) return;
  StagedTarget target(path);
  target.write(bytes);
  target.commit();
  ui.message(msg::plan::planWritten(path));
}

}  // namespace tessarel
