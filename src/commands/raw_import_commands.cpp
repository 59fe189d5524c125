// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The import of raw field data: the raw file is read (never written), its
// format recognised by its content, and the files it gives are written
// beside it — the field file and the task file, which are put into the
// pickers as if the user had picked them, the catalog rows of its
// coordinate records, the codes of the surveyed points and the
// instrument's own coordinates of them. Nothing is written before the
// whole file has been understood; an existing file is replaced only after
// the user says Yes; and the files are replaced all together or not at all.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/quote.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "commands/main_commands.h"
#include "formats/raw/import_messages.h"
#include "formats/raw/raw_import.h"
#include "formats/raw/raw_registry.h"

namespace tessarel {
namespace {

constexpr std::string_view kFieldFileName = "PluzLeicaDat.txt";
constexpr std::string_view kTaskFileName = "OluzLeicaDat.txt";
constexpr std::string_view kCatalogFileName = "ObCatImport.txt";
constexpr std::string_view kCodesFileName = "PluzLeicaCodes.txt";
constexpr std::string_view kInstrumentFileName = "PluzLeicaInstr.txt";
// Staged copies and the replaced files kept until all are in place.
constexpr std::string_view kStagedSuffix = ".import-new";
constexpr std::string_view kKeptSuffix = ".import-old";

struct Output {
  std::string path;
  const files::Lines* lines;  // nullptr: a file of an earlier import that this one does not write, removed
  Widget* picker;             // nullptr for the files no picker shows
};

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

std::string beside(const std::string& path, std::string_view suffix) {
  const std::string folder = files::folderOf(path);
  return folder + std::string(files::kTemporaryPrefix) + path.substr(folder.size()) + std::string(suffix);
}

bool renamed(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

// Writes every output or none. Each is first written whole beside its
// target (a full disk fails here, before any target is touched); then the
// targets that exist are set aside, the new files renamed into place, and
// the set-aside files removed (so an output without lines is removed). A
// rename that fails puts back what was done.
void replaceTogether(const std::vector<Output>& outputs) {
  std::vector<std::string> staged;  // empty for an output without lines
  const auto removeStaged = [&] {
    for (const std::string& name : staged)
      if (!name.empty()) std::remove(name.c_str());
  };
  try {
    for (const Output& output : outputs) {
      if (!output.lines) {
        staged.emplace_back();
        continue;
      }
      staged.push_back(beside(output.path, kStagedSuffix));
      files::saveLines(staged.back(), *output.lines);
    }
  } catch (...) {
    removeStaged();
    throw;
  }

  std::vector<std::string> kept;  // the old file of outputs[i], or empty
  std::size_t placed = 0;
  const auto putBack = [&] {
    for (std::size_t i = 0; i < placed; ++i) {
      if (kept[i].empty())
        std::remove(outputs[i].path.c_str());
      else
        renamed(kept[i], outputs[i].path);
    }
    for (std::size_t i = placed; i < kept.size(); ++i)
      if (!kept[i].empty()) renamed(kept[i], outputs[i].path);
    removeStaged();
  };
  for (const Output& output : outputs) {
    kept.emplace_back();
    if (!files::isRegularFile(output.path)) continue;
    const std::string old = beside(output.path, kKeptSuffix);
    if (!renamed(output.path, old)) {
      const int error = errno;
      kept.pop_back();
      putBack();
      throw FileError(msg::cannotWrite(output.path, files::reasonOf(error)));
    }
    kept.back() = old;
  }
  for (; placed < outputs.size(); ++placed) {
    if (!outputs[placed].lines) continue;
    if (!renamed(staged[placed], outputs[placed].path)) {
      const int error = errno;
      putBack();
      throw FileError(msg::cannotWrite(outputs[placed].path, files::reasonOf(error)));
    }
  }
  for (const std::string& old : kept)
    if (!old.empty()) std::remove(old.c_str());
}

}  // namespace

void MainCommands::importRawFile(const std::string& rawPath, const std::string& stationName, bool allOutputs) {
  const std::string bytes = files::readAll(rawPath);
  raw::checkStationName(stationName);
  const raw::FormatRow& format = raw::formatOf(bytes, rawPath);
  raw::RawFile file = format.read(bytes, rawPath);
  const raw::ImportResult result = raw::writeImport(file, rawPath, stationName);

  const std::string folder = files::folderOf(rawPath);
  std::vector<Output> outputs;
  if (!result.fieldLines.empty())
    outputs.push_back({folder + std::string(kFieldFileName), &result.fieldLines, &FileNameEdit2});
  if (!result.taskLines.empty())
    outputs.push_back({folder + std::string(kTaskFileName), &result.taskLines, &FileNameEdit3});
  if (allOutputs) {
    // The coordinates, codes and instrument's points of an earlier import
    // in this folder are not this file's: left there, the survey would draw
    // lines by its codes and compare its points with that instrument's.
    // Those this import has none for are removed with the rest.
    const auto side = [&](std::string_view name, const files::Lines& lines) {
      const std::string path = folder + std::string(name);
      if (!lines.empty())
        outputs.push_back({path, &lines, nullptr});
      else if (files::isRegularFile(path) && !sameFile(path, rawPath))
        outputs.push_back({path, nullptr, nullptr});
    };
    side(kCatalogFileName, result.catalogLines);
    side(kCodesFileName, result.codeLines);
    side(kInstrumentFileName, result.instrumentLines);
  }

  std::string existing;
  for (const Output& output : outputs) {
    if (sameFile(output.path, rawPath))
      throw CommandError(allOutputs ? raw::msg::outputIsSource(rawPath) : msg::gsiOutputIsSource(rawPath));
    working::refuseAsUserFile(output.path);
    files::requireRegularOrMissing(output.path);
    if (files::isRegularFile(output.path))
      existing += (existing.empty() ? "" : ", ") + quoted(output.path, Cut::Middle);
  }
  const std::string_view caption = allOutputs ? raw::msg::kReportCaption : msg::kGsiReportCaption;
  if (!existing.empty() &&
      !ui.question(std::string(allOutputs ? raw::msg::kOverwriteCaption : msg::kGsiOverwriteCaption),
                   msg::gsiOverwrite(existing)))
    return;

  replaceTogether(outputs);
  std::vector<std::string> log;
  if (allOutputs) log.push_back(raw::msg::formatRecognised(format.title));
  log.insert(log.end(), result.log.begin(), result.log.end());
  if (allOutputs && !result.codeLines.empty()) log.push_back(raw::msg::codesCount(result.codeLines.size()));
  if (allOutputs && !result.instrumentLines.empty())
    log.push_back(raw::msg::instrumentPoints(result.instrumentLines.size() - 1));
  for (const Output& output : outputs) {
    if (output.picker) output.picker->setText(output.path);
    log.push_back(output.lines ? msg::gsiLogWritten(output.path) : raw::msg::earlierImportRemoved(output.path));
  }
  ui.report(std::string(caption), log);
}

void MainCommands::importRaw(const std::string& rawPath, const std::string& stationName) {
  importRawFile(rawPath, stationName, true);
}

void MainCommands::importGsi(const std::string& gsiPath, const std::string& stationName) {
  importRawFile(gsiPath, stationName, false);
}

}  // namespace tessarel
