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
#include "base/ui.h"
#include "base/working_files.h"
#include "commands/line_work_step.h"
#include "commands/main_commands.h"
#include "commands/replace_policy.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_crs.h"
#include "exchange/export_formats.h"
#include "exchange/export_layers.h"
#include "exchange/export_line_work.h"
#include "exchange/export_request.h"
#include "exchange/export_target.h"
#include "exchange/export_writer.h"
#include "exchange/relief_export.h"
#include "exchange/same_name_points.h"
#include "formats/words.h"
#include "map/results.h"

namespace tessarel {

using namespace exchange;

namespace {

// The results' layers, the surveyed points with their field codes, and the
// line work after them (a layer per code-table layer), when the survey's
// codes file is there.
std::vector<ExportLayer> exportLayers(const MainCommands& w, const ExportRequest& request) {
  const std::optional<linework::LineWork> work = surveyLineWork(w);
  std::vector<ExportLayer> layers =
      buildLayers(map::readResults(), request.layers, work ? pointCodes(*work) : PointCodes{});
  if (work && request.layers.lineWork)
    for (ExportLayer& layer : lineWorkLayers(*work, request.lineWork3d)) layers.push_back(std::move(layer));
  return layers;
}

}  // namespace

bool MainCommands::exportAvailable() const {
  for (std::string_view name : {working::kObCat, working::kTaheo, working::kOluz})
    if (files::isRegularFile(working::file(name))) return true;
  return false;
}

void MainCommands::exportResults(const ExportRequest& request) {
  namespace fs = std::filesystem;
  const std::string caption(msg::kExportCaption);
  const ExportFormatRow& row = formatRow(request.format);
  if (!request.layers.any()) {
    ui.message(std::string(msg::kExportNoLayer));
    return;
  }
  if (trim(request.path).empty()) {
    ui.message(std::string(msg::kExportNoTarget));
    return;
  }
  const std::string crsText = trim(request.crs);
  if (row.needsCrs && crsText.empty()) {
    ui.message(msg::exportNeedsCrs(row.title));
    return;
  }
  std::optional<ExportCrs> crs;
  if (!crsText.empty()) crs = validateCrs(crsText);
  checkTarget(request.path);

  const LayerSet& chosen = request.layers;
  const bool takesLineWork = row.takes != LayerKinds::Points;
  if (row.takes != LayerKinds::All &&
      !(chosen.control || chosen.stations || chosen.survey || (takesLineWork && chosen.lineWork))) {
    ui.message(msg::exportPointsOnly(row.title));
    return;
  }
  std::vector<ExportLayer> layers = exportLayers(*this, request);
  if (row.takes != LayerKinds::All)
    std::erase_if(layers, [&](const ExportLayer& l) { return !l.points && !(takesLineWork && l.lineWork); });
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
  // The one file is the target as named; a companion of it (a .prj) and
  // the files of a set lie in the target's folder.
  auto atTarget = [&](const std::string& name) {
    if (writesFileSet(request.format)) return (fs::path(folder) / name).string();
    if (name == targetName) return request.path;
    return (fs::path(request.path).parent_path() / name).string();
  };
  // A relief computed in this run adds its layers where the format takes them.
  const map::Relief* withRelief = relief && takesRelief(request.format) ? relief.get() : nullptr;
  std::vector<std::string> setNames = setMembers(request.format, targetName, layers);
  if (withRelief && writesFileSet(request.format)) {
    std::vector<ExportLayer> named;
    for (const std::string& name : reliefLayerNames(request.format)) named.push_back({name, false, {}, {}});
    for (const std::string& name : setMembers(request.format, targetName, named)) setNames.push_back(name);
  }
  staging::removeLeftoversOf(request.path);
  std::vector<std::string> targets, existing;
  for (const std::string& name : setNames) {
    targets.push_back(atTarget(name));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(atTarget(name), ec))) existing.push_back(name);
  }
  if (!agreeToReplace(ui, caption, targets, pickedInputs(*this))) return;

  StagingFolder staging(request.path);
  const std::vector<StagedFile> staged = writeLayers(request.format, staging.path(), targetName, layers,
                                                     crs ? &*crs : nullptr, request.path, withRelief);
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

  std::vector<std::string> report{
      msg::exportFormatLine(row.title),
      crs ? msg::exportCrsLine(crs->title.empty() ? crs->given : crs->title + " (" + crs->given + ")")
          : std::string(msg::kExportNoCrs)};
  if (crs && row.crs == CrsHolding::None) report.push_back(std::string(msg::kExportDxfHoldsNoCrs));
  for (const ExportLayer& layer : layers) {
    if (!layer.points) {
      report.push_back(msg::exportLineLayerLine(layer.name, layer.features.size()));
      continue;
    }
    // LandXML holds a point of a group once (see writeLandXmlFile).
    if (request.format != ExportFormat::LandXml) {
      report.push_back(msg::exportPointLayerLine(layer.name, layer.features.size()));
      continue;
    }
    const PointsOncePerName once = oncePerName(layer);
    report.push_back(msg::exportPointLayerLine(layer.name, once.kept.size()));
    if (!once.repeated.empty()) report.push_back(msg::landXmlRepeatsOnce(layer.name, once.repeated));
  }
  if (relief)
    for (const std::string& line : reliefReportLines(request.format, *relief)) report.push_back(line);
  for (const std::string& file : written) report.push_back(msg::exportFileLine(file));
  ui.report(caption, report);
}

}  // namespace tessarel
