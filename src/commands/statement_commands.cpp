// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The printable statements of the survey (Button6) and of the resections
// (Button17): one algorithm, the differences in a table.

#include "base/cp1251.h"
#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "reports/statement.h"
#include "reports/statement_file.h"

namespace tessarel {
namespace {

struct StatementVariant {
  std::string_view file;     // holds the body, then the printable statement
  std::string_view scratch;  // holds the body while the file is rewritten
  reports::StatementTitles titles;
  std::string_view missing;
  std::string_view howTo;
  Widget MainCommands::*pane;
  Widget MainCommands::*ownButton;
  Widget MainCommands::*wordCopyButton;
};

const StatementVariant kSurveyStatement{
    working::kTaheoLst,
    working::kTahV,
    {msg::kSurveySubtitle, msg::kSurveyProgramLine},
    msg::kSurveyStatementMissing,
    msg::kSurveyStatementHowTo,
    &MainCommands::Memo3,
    &MainCommands::Button6,
    &MainCommands::Button12,
};

const StatementVariant kResectionStatement{
    working::kOluzLst,
    working::kOluzV,
    {msg::kResectionSubtitle, msg::kResectionProgramLine},
    msg::kResectionStatementMissing,
    msg::kResectionStatementHowTo,
    &MainCommands::Memo5,
    &MainCommands::Button17,
    &MainCommands::Button19,
};

// The particulars as the fields hold them at this moment.
reports::Particulars particularsOf(const MainCommands& w) {
  return {w.Edit6.text,  w.Edit7.text,  w.Edit8.text,  w.Edit9.text,
          w.Edit10.text, w.Edit11.text, w.Edit12.text, w.Edit13.text};
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

void makeStatement(MainCommands& w, const StatementVariant& v) {
  const auto file = reports::statementFileOrRefuse(w.ui, v.file, v.missing, v.howTo, w.*v.ownButton);
  if (!file) return;

  // A file that already holds a printable statement gives back its body, so
  // a statement made again carries the particulars as they are now.
  const files::Lines body = reports::bodyOf(files::loadLines(*file));
  const std::string scratch = working::file(v.scratch);
  files::saveLines(scratch, body);
  const reports::PrintableStatement statement = reports::wrapBody(body, particularsOf(w), v.titles);
  files::saveLines(*file, statement.lines);
  files::remove(scratch);

  files::Lines shown;
  for (const std::string& line : files::loadLines(*file)) shown.push_back(cp1251::toUtf8(line));
  (w.*v.pane).setLines(std::move(shown));
  (w.*v.wordCopyButton).enabled = true;

  if (!statement.lossyFields.empty()) w.ui.message(msg::particularsNotInCodePage(joined(statement.lossyFields)));
}

}  // namespace

void MainCommands::writeSurveyStatement() { makeStatement(*this, kSurveyStatement); }
void MainCommands::writeResectionStatement() { makeStatement(*this, kResectionStatement); }

}  // namespace tessarel
