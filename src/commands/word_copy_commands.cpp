// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The Word-ready copies of the printable statements (Button12 for the
// survey, Button19 for the resections): one algorithm, the differences in a
// table. The copy is the statement byte for byte under a .doc name.

#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "reports/statement_file.h"

namespace tessarel {
namespace {

struct WordCopyVariant {
  std::string_view statement;
  std::string_view copy;
  std::string_view missing;
  std::string_view howTo;
  std::string_view openInWord;  // the instruction line that names the copy
  Widget MainCommands::*pane;
  Widget MainCommands::*ownButton;
};

const WordCopyVariant kSurveyCopy{
    working::kTaheoLst,     working::kTaheoDoc, msg::kSurveyCopyMissing, msg::kSurveyCopyHowTo,
    msg::kSurveyOpenInWord, &MainCommands::Memo3,     &MainCommands::Button12,
};

const WordCopyVariant kResectionCopy{
    working::kOluzLst,         working::kOluzDoc, msg::kResectionCopyMissing, msg::kResectionCopyHowTo,
    msg::kResectionOpenInWord, &MainCommands::Memo5,    &MainCommands::Button19,
};

void makeWordCopy(MainCommands& w, const WordCopyVariant& v) {
  const auto statement = reports::statementFileOrRefuse(w.ui, v.statement, v.missing, v.howTo, w.*v.ownButton);
  if (!statement) return;

  // The statement file goes only once its copy is complete.
  files::copy(*statement, working::file(v.copy), true);
  files::remove(*statement);

  // How to open and print the copy; shown in the pane only.
  Widget& pane = w.*v.pane;
  for (std::string_view line : {std::string_view(), msg::kInstructionRule, std::string_view(), v.openInWord,
                                msg::kInstructionEncoding, msg::kInstructionLandscape, msg::kInstructionFont,
                                msg::kInstructionSave, msg::kInstructionCopy, msg::kInstructionEnd})
    pane.add(std::string(line));
  w.Button21.enabled = true;
}

}  // namespace

void MainCommands::copySurveyStatementForWord() { makeWordCopy(*this, kSurveyCopy); }
void MainCommands::copyResectionStatementForWord() { makeWordCopy(*this, kResectionCopy); }

}  // namespace tessarel
