// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The commands that read the user's source files into their panes and
// working copies (their steps are in source_steps.cpp), and the help command.

#include <string>

#include "base/files.h"
#include "commands/main_commands.h"
#include "commands/tf_guide.h"

namespace tessarel {

void MainCommands::readCatalog() {
  if (!catalogReadStep()) return;
  // The report folder: results are delivered next to the catalog.
  DirectoryEdit1.text = files::folderOf(FileNameEdit1.text);
}

void MainCommands::readFieldFile() { fieldFileReadStep(); }

void MainCommands::readTaskFile() { taskFileReadStep(); }

void MainCommands::showGuide() { fGuide.show(); }

}  // namespace tessarel
