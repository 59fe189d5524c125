// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/instrument_check_step.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/user_files.h"
#include "base/working_files.h"
#include "commands/main_commands.h"
#include "formats/catalog_reader.h"
#include "map/results.h"
#include "reports/instrument_check.h"

namespace tessarel {
namespace {

constexpr std::string_view kInstrumentFile = "PluzLeicaInstr.txt";

}  // namespace

void checkSurveyAgainstInstrument(MainCommands& w) {
  const std::string listFile = working::file(working::kPribor);
  const std::string instrumentPath = files::folderOf(w.FileNameEdit2.text) + std::string(kInstrumentFile);
  if (w.FileNameEdit2.text.empty() || !files::isRegularFile(instrumentPath)) {
    // The list of an earlier run must not be delivered for this one.
    if (files::isRegularFile(listFile)) files::remove(listFile);
    return;
  }
  const CatalogFile instrument = readCatalog(instrumentPath, user_files::read(instrumentPath));
  if (instrument.unreadable) throw *instrument.unreadable;

  std::vector<NamedPoint> computed;
  for (const map::PlacedPoint& p : map::readResults().points)
    if (p.kind == map::PointKind::Surveyed) computed.push_back({p.name, p.position, p.sourceLine});
  const instrument_check::Comparison comparison = instrument_check::compare(computed, instrument.points);

  std::vector<std::string> list = instrument_check::listLines(comparison, kInstrumentFile);
  for (std::string& line : list) line = cp1251::fromUtf8(line).bytes;
  files::saveLines(listFile, list);

  w.Memo3.add("");
  for (const std::string& line : instrument_check::paneLines(comparison, kInstrumentFile)) w.Memo3.add(line);
}

}  // namespace tessarel
