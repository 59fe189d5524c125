// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The import of GSI raw data: the GSI file is read (never written), turned
// into a field file and a task file beside it, and these are put into the
// pickers as if the user had picked them. Nothing is written before the
// whole file has been understood, and an existing file is replaced only
// after the user says Yes.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "formats/raw/gsi_import.h"

namespace tessarel {
namespace {

constexpr std::string_view kFieldFileName = "PluzLeicaDat.txt";
constexpr std::string_view kTaskFileName = "OluzLeicaDat.txt";

struct Output {
  std::string path;
  const files::Lines* lines;
  Widget* picker;
};

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

void MainCommands::importRaw(const std::string& gsiPath, const std::string& stationName) {
  const std::string bytes = files::readAll(gsiPath);
  const gsi::ImportResult result = gsi::importGsi(bytes, gsiPath, stationName);

  const std::string folder = files::folderOf(gsiPath);
  std::vector<Output> outputs;
  if (!result.fieldLines.empty())
    outputs.push_back({folder + std::string(kFieldFileName), &result.fieldLines, &FileNameEdit2});
  if (!result.taskLines.empty())
    outputs.push_back({folder + std::string(kTaskFileName), &result.taskLines, &FileNameEdit3});

  std::string existing;
  for (const Output& output : outputs) {
    if (sameFile(output.path, gsiPath)) throw CommandError(msg::gsiOutputIsSource(gsiPath));
    if (files::isRegularFile(output.path)) existing += (existing.empty() ? "" : ", ") + output.path;
  }
  if (!existing.empty() && !ui.question(std::string(msg::kGsiOverwriteCaption), msg::gsiOverwrite(existing)))
    return;

  std::vector<std::string> log = result.log;
  for (const Output& output : outputs) {
    files::saveLines(output.path, *output.lines);
    output.picker->setText(output.path);
    log.push_back(msg::gsiLogWritten(output.path));
  }
  ui.report(std::string(msg::kGsiReportCaption), log);
}

}  // namespace tessarel
