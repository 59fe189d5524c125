// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Stake-out files: the points of the run, read from the working files, laid
// out for the instrument. The working files are only read; the file is
// written beside, then renamed into place, and an existing one is replaced
// only when the user agrees.

#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/messages.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "commands/main_commands.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_layers.h"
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
  working::refuseAsUserFile(path);

  const std::vector<StakeoutPoint> points = stakeoutPoints(buildLayers(map::readResults(), chosen));
  if (points.empty()) {
    ui.message(std::string(msg::kExportNothing));
    return;
  }
  const std::string bytes = row->layout(points, fs::path(path).stem().string());
  if (fs::exists(fs::symlink_status(path)) && !ui.question(caption, msg::exportOverwrite(path))) return;

  StagingFolder staging(path);
  files::writeAll(staging.staged("stakeout"), bytes);
  staging.commit("stakeout", path);
  ui.report(caption, {msg::stakeoutWritten(row->title, points.size(), path)});
}

}  // namespace tessarel
