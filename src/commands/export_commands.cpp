// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "Экспорт результатов…": the results of the run, read from the working
// files, written through GDAL/OGR into a file that CAD and GIS programs
// open. The working files are only read.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/messages.h"
#include "base/staging.h"
#include "commands/main_commands.h"
#include "commands/replace_policy.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "exchange/export_crs.h"
#include "exchange/export_layers.h"
#include "exchange/export_request.h"
#include "exchange/export_target.h"
#include "exchange/export_writer.h"
#include "map/results.h"
#include "formats/words.h"

namespace tessarel {

using namespace exchange;

bool MainCommands::exportAvailable() const {
  for (std::string_view name : {working::kObCat, working::kTaheo, working::kOluz})
    if (files::isRegularFile(working::file(name))) return true;
  return false;
}

void MainCommands::exportResults(const ExportRequest& request) {
  namespace fs = std::filesystem;
  const std::string caption(msg::kExportCaption);
  if (!request.layers.any()) {
    ui.message(std::string(msg::kExportNoLayer));
    return;
  }
  if (trim(request.path).empty()) {
    ui.message(std::string(msg::kExportNoTarget));
    return;
  }
  const std::string crsText = trim(request.crs);
  if (needsCrs(request.format) && crsText.empty()) {
    ui.message(msg::exportNeedsCrs(formatTitle(request.format)));
    return;
  }
  std::optional<ExportCrs> crs;
  if (!crsText.empty()) crs = validateCrs(crsText);
  checkTarget(request.path);

  const LayerSet& chosen = request.layers;
  if (request.format == ExportFormat::Csv && !(chosen.control || chosen.stations || chosen.survey)) {
    ui.message(std::string(msg::kExportCsvPointsOnly));
    return;
  }
  std::vector<ExportLayer> layers = buildLayers(map::readResults(), chosen);
  if (request.format == ExportFormat::Csv)
    std::erase_if(layers, [](const ExportLayer& layer) { return !layer.points; });
  if (layers.empty()) {
    ui.message(std::string(msg::kExportNothing));
    return;
  }

  // The files at the target: none may be the program's own or a picked
  // input; any that exists is replaced only when the user agrees. The
  // leftovers of a killed export to this target go first (a set half
  // swapped is put back as it was).
  const std::string folder = folderOfTarget(request.path);
  const std::string targetName = fileNameOf(request.path);
  auto atTarget = [&](const std::string& name) {
    return writesFileSet(request.format) ? (fs::path(folder) / name).string() : request.path;
  };
  staging::removeLeftoversOf(request.path);
  std::vector<std::string> targets, existing;
  for (const std::string& name : setMembers(request.format, targetName, layers)) {
    targets.push_back(atTarget(name));
    if (fs::exists(fs::symlink_status(atTarget(name)))) existing.push_back(name);
  }
  if (!agreeToReplace(ui, caption, targets, pickedInputs(*this))) return;

  StagingFolder staging(request.path);
  const std::vector<StagedFile> staged =
      writeLayers(request.format, staging.path(), targetName, layers, crs ? &*crs : nullptr, request.path);
  // The set is replaced as a whole. A member of an earlier set that this
  // export does not write (its .prj when no CRS is given now) would
  // describe the new files wrongly: it goes in the same swap.
  std::vector<staging::SetMember> members;
  std::vector<std::string> written;
  for (const StagedFile& file : staged) {
    members.push_back({staging.staged(file.staged), atTarget(file.final)});
    written.push_back(atTarget(file.final));
  }
  for (const std::string& name : existing)
    if (std::none_of(staged.begin(), staged.end(), [&](const StagedFile& file) { return file.final == name; }))
      members.push_back({"", atTarget(name)});
  staging::swapSet(staging.path(), members);

  std::vector<std::string> report{msg::exportFormatLine(formatTitle(request.format)),
                                  crs ? msg::exportCrsLine(crs->title.empty() ? crs->given
                                                                              : crs->title + " (" + crs->given + ")")
                                      : std::string(msg::kExportNoCrs)};
  for (const ExportLayer& layer : layers)
    report.push_back(layer.points ? msg::exportPointLayerLine(layer.name, layer.features.size())
                                  : msg::exportLineLayerLine(layer.name, layer.features.size()));
  for (const std::string& file : written) report.push_back(msg::exportFileLine(file));
  ui.report(caption, report);
}

}  // namespace tessarel
