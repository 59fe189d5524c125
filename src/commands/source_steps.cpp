// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The steps that open the commands working on the user's source files: the
// read steps (file into pane into working copy) and the byte copy over a
// working copy.

#include <optional>
#include <string>

#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/user_files.h"
#include "base/working_files.h"

namespace tessarel {
bool MainCommands::readSourceStep(Widget& picker, std::string_view emptyMessage, Widget& pane,
                            std::string_view workingFile) {
  if (pickerEmpty(picker, emptyMessage)) return false;
  pane.setLines(LineBlock::fromBytes(user_files::read(picker.text)));
  pane.save(working::file(workingFile));
  picker.enabled = false;
  return true;
}

bool MainCommands::catalogReadStep() {
  if (!readSourceStep(FileNameEdit1, msg::kPickCatalog, Memo1, working::kObCat)) return false;
  Button4.enabled = true;
  return true;
}

bool MainCommands::fieldFileReadStep() {
  return readSourceStep(FileNameEdit2, msg::kPickFieldFile, Memo2, working::kTahDat);
}

bool MainCommands::taskFileReadStep() {
  if (!readSourceStep(FileNameEdit3, msg::kPickTaskFile, Memo4, working::kOluzDat)) return false;
  Button15.enabled = true;
  return true;
}

bool MainCommands::pickerEmpty(Widget& picker, std::string_view message) {
  if (!picker.text.empty()) return false;
  ui.message(std::string(message));
  ui.focus(picker);
  return true;
}

std::optional<std::string> MainCommands::copyPickedToWorking(Widget& picker, std::string_view pickMessage,
                                                       std::string_view workingFile,
                                                       std::string_view missingMessage) {
  if (pickerEmpty(picker, pickMessage)) return std::nullopt;
  const std::string target = working::file(workingFile);
  std::string bytes = user_files::read(picker.text);
  files::writeAll(target, bytes);
  if (!files::isRegularFile(target)) {
    ui.message(std::string(missingMessage));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace tessarel
