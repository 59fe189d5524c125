// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Stake-out files: the points of the run, read from the working files, laid
// out for the instrument. The working files are only read; the target is
// checked and an existing one replaced only when the user agrees, as for
// every file the user names (commands/replace_policy.h), and the file is
// written beside it, then renamed into place.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/ui.h"
#include "commands/line_work_step.h"
#include "commands/main_commands.h"
#include "commands/replace_policy.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_layers.h"
#include "exchange/export_line_work.h"
#include "exchange/export_target.h"
#include "exchange/stakeout.h"
#include "formats/words.h"
#include "map/results.h"

namespace tessarel {

using namespace exchange;

void MainCommands::exportStakeout(const std::string& format, const std::string& path, const std::string& layer) {
  namespace fs = std::filesystem;
  const std::string caption(msg::kStakeoutCaption);
  const StakeoutFormatRow* row = stakeoutFormat(format);
  if (!row) {
    ui.message(msg::stakeoutUnknownFormat(format, stakeoutFormatNames()));
    return;
  }
  LayerSet chosen{true, true, true, false, false};
  if (!layer.empty()) {
    if (layer != "control" && layer != "stations" && layer != "survey") {
      ui.message(msg::stakeoutUnknownLayer(layer));
      return;
    }
    chosen = LayerSet{layer == "control", layer == "stations", layer == "survey", false, false};
  }
  if (trim(path).empty()) {
    ui.message(std::string(msg::kExportNoTarget));
    return;
  }
  checkTarget(path);

  // The surveyed points carry their field codes when the survey has a codes file.
  const std::optional<linework::LineWork> work = surveyLineWork(*this);
  const std::vector<StakeoutPoint> points =
      stakeoutPoints(buildLayers(map::readResults(), chosen, work ? pointCodes(*work) : PointCodes{}));
  if (points.empty()) {
    ui.message(std::string(msg::kExportNothing));
    return;
  }
  const StakeoutFile file = row->layout(points, fs::path(path).stem().string());
  if (!agreeToReplace(ui, caption, {path}, pickedInputs(*this))) return;
  StagedTarget target(path);
  target.write(file.bytes);
  target.commit();
  std::vector<std::string> report{msg::stakeoutWritten(row->title, points.size(), path)};
  report.insert(report.end(), file.notes.begin(), file.notes.end());
  ui.report(caption, report);
}

}  // namespace tessarel
