// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Coordinates read in: the points of a CSV, raw (GSI, SDR33…) or LandXML file become a
// catalog file beside it, in the catalog's own layout, which the user then
// picks as any catalog. Nothing is written when a point cannot be kept as
// it is; the catalog is checked and an existing one replaced only when the
// user agrees, as every file the user names (commands/replace_policy.h).

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/messages.h"
#include "base/ui.h"
#include "commands/main_commands.h"
#include "commands/replace_policy.h"
#include "exchange/exchange_messages.h"
#include "exchange/points_in.h"

namespace tessarel {

using namespace exchange;

namespace {

std::string sourceText(const PointsIn& in) {
  switch (in.source) {
    case PointsSource::Raw:
      return in.format;
    case PointsSource::LandXml:
      return "LandXML";
    case PointsSource::Csv:
      break;
  }
  const std::string separator = in.separator == ' ' ? "пробел" : std::string("\"") + in.separator + "\"";
  return "CSV, разделитель " + separator + (in.header ? ", строка заголовка пропущена" : "");
}

}  // namespace

void MainCommands::importPoints(const std::string& path, bool eastFirst) {
  namespace fs = std::filesystem;
  const std::string caption(msg::kPointsInCaption);
  const std::string bytes = files::readAll(path);
  PointsIn in = readPointsIn(bytes, path, eastFirst ? ColumnOrder::EastNorth : ColumnOrder::NorthEast);
  if (in.points.empty()) {
    ui.message(std::string(msg::kPointsInNone));
    return;
  }
  const std::size_t read = in.points.size();
  const std::vector<std::string> repeated = dropRepeatsAtTheSamePosition(in);
  const std::string catalog = catalogOf(in, path);

  const std::string target =
      (fs::path(path).parent_path() / (fs::path(path).stem().string() + "_catalog.txt")).string();
  if (!agreeToReplace(ui, caption, {target}, pickedInputs(*this))) return;
  StagedTarget staged(target);
  staged.write(catalog);
  staged.commit();
  std::vector<std::string> lines = {msg::pointsInRead(sourceText(in), read, path)};
  if (!repeated.empty()) lines.push_back(msg::pointsInRepeatsOnce(repeated));
  lines.push_back(msg::pointsInCatalogWritten(target));
  ui.report(caption, lines);
}

}  // namespace tessarel
