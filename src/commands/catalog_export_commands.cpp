// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "ОЛУЗ в ObCat.txt": the stations of the last resection join the catalog.

#include <string>

#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"

namespace tessarel {
namespace {

// The resection's result file Oluz, opened under this name: working-file
// names ignore letter case.
constexpr std::string_view kResultFile = "oluz";

}  // namespace

void MainCommands::stationsIntoCatalog() {
  const std::string catalog = working::file(working::kObCat);
  if (!files::isRegularFile(catalog)) {
    ui.message(std::string(msg::kExportNoObCat));
    return;
  }
  const std::string result = working::file(kResultFile);
  if (!files::isRegularFile(result)) {
    ui.message(std::string(msg::kExportNoOluz));
    return;
  }

  // The station lines, unchanged, after the catalog's last row; the
  // normaliser below brings them into the catalog's layout and recounts.
  files::Lines stations = files::loadLines(result);
  if (!stations.empty()) stations.erase(stations.begin());  // the count line
  files::appendLines(catalog, stations);

  Memo5.add(std::string(27, '-'));
  Memo5.add(std::string(msg::kExportCount) + std::to_string(stations.size()));
  files::copy(catalog, FileNameEdit1.text);
  normaliseCatalog();
  Button20.enabled = false;
}

}  // namespace tessarel
