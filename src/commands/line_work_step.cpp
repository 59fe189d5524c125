// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/line_work_step.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/user_files.h"
#include "base/working_files.h"
#include "commands/embedded_data.h"
#include "commands/main_commands.h"
#include "map/linework/code_table.h"
#include "map/linework/codes_file.h"
#include "map/linework/line_builder.h"
#include "map/linework/line_list.h"
#include "map/linework/linework_messages.h"
#include "map/results.h"

namespace tessarel {
namespace {

constexpr std::string_view kCodeTable = "KodyTab.txt";

std::string codesFileOf(const MainCommands& w) {
  return files::folderOf(w.FileNameEdit2.text) + std::string(kCodesFile);
}

std::string_view defaultTable() { return embedded::files().at(kCodeTable); }

// The code table beside the catalog; the default one copied there first
// when there is none (nothing is written over anything that stands there).
// `copyNote` tells when the copy could not be made.
linework::CodeTable codeTableOf(const MainCommands& w, std::optional<linework::Note>& copyNote) {
  const std::string beside = files::folderOf(w.FileNameEdit1.text) + std::string(kCodeTable);
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(beside, error))) {
    try {
      files::writeAll(beside, defaultTable());
    } catch (const FileError& e) {
      copyNote = linework::Note{std::string(kCodeTable), 0, e.what()};
      return linework::readCodeTable(defaultTable(), kCodeTable);
    }
  }
  return linework::readCodeTable(user_files::read(beside), kCodeTable);
}

std::optional<SurveyCodes> readCodes(const MainCommands& w, std::optional<linework::Note>& copyNote) {
  const std::string codesPath = codesFileOf(w);
  if (w.FileNameEdit2.text.empty() || !files::isRegularFile(codesPath)) return std::nullopt;
  linework::CodesFile codes = linework::readCodesFile(user_files::read(codesPath), kCodesFile);
  return SurveyCodes{std::move(codes), codeTableOf(w, copyNote)};
}

linework::LineWork buildFrom(const SurveyCodes& read, const map::Results& results,
                             const std::optional<linework::Note>& copyNote) {
  std::vector<NamedPoint> surveyed, known;
  for (const map::PlacedPoint& p : results.points)
    (p.kind == map::PointKind::Surveyed ? surveyed : known).push_back({p.name, p.position, p.sourceLine});
  linework::LineWork work = linework::buildLineWork(read.codes, read.table, surveyed, known);
  if (copyNote) work.notes.insert(work.notes.begin(), *copyNote);
  return work;
}

std::optional<linework::LineWork> build(const MainCommands& w, std::optional<linework::Note>& copyNote) {
  const std::optional<SurveyCodes> read = readCodes(w, copyNote);
  if (!read) return std::nullopt;
  return buildFrom(*read, map::readResults(), copyNote);
}

}  // namespace

void buildSurveyLineWork(MainCommands& w) {
  std::optional<linework::Note> copyNote;
  const std::optional<linework::LineWork> work = build(w, copyNote);
  const std::string listFile = working::file(working::kLinii);
  if (!work) {
    // A list of an earlier run with codes must not be delivered for this one.
    if (files::isRegularFile(listFile)) files::remove(listFile);
    return;
  }
  std::vector<std::string> list = linework::lineWorkList(*work, kCodesFile, kCodeTable);
  for (std::string& line : list) line = cp1251::fromUtf8(line).bytes;
  files::saveLines(listFile, list);

  w.Memo3.add("");
  w.Memo3.add(linework::msg::linesBuilt(work->lines.size()));
  for (const linework::Note& n : work->notes) w.Memo3.add(linework::msg::noteLine(n.file, n.line, n.text));
}

std::optional<linework::LineWork> surveyLineWork(const MainCommands& w) {
  std::optional<linework::Note> copyNote;
  return build(w, copyNote);
}

std::optional<SurveyCodes> surveyCodes(const MainCommands& w, const map::Results& results) {
  std::optional<linework::Note> copyNote;
  std::optional<SurveyCodes> read = readCodes(w, copyNote);
  if (read) read->work = buildFrom(*read, results, copyNote);
  return read;
}

}  // namespace tessarel
