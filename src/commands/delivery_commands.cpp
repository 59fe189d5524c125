// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Exit and delivery of the results. The coordinate lists and the Word-ready
// statements are copied into the report folder under their final names; the
// other working files are only removed. A coordinate list that its
// computation did not finish is kept back (the user's earlier list stays)
// and removed with a message that says so. The clean-up ends with the
// leftovers of an interrupted command: the scratch file obv.txt and the
// temporary files of interrupted writes.

#include <dirent.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/finished_list.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"

namespace tessarel {
namespace {

// Leftovers of a command that was interrupted (the program killed, the
// machine stopped): the catalog's scratch file and the temporary files of
// whole-file writes in the working directory.
void removeLeftovers() {
  const std::string scratch = working::file(working::kObV);
  if (files::isRegularFile(scratch)) files::remove(scratch);
  std::vector<std::string> temporary;
  if (DIR* dir = ::opendir(".")) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name(entry->d_name);
      if (name.starts_with(files::kTemporaryPrefix) && name.size() == files::kTemporaryPrefix.size() + 6)
        temporary.emplace_back(name);
    }
    ::closedir(dir);
  }
  for (const std::string& name : temporary)
    if (files::isRegularFile(name)) files::remove(name);
}

// Copy first, then delete: a failed copy or delete ends the command by its
// FileError, with the working file of that step kept and the later steps
// not run.
void deliverAndRemoveWorkingFiles(MainCommands& w) {
  for (const working::WorkingFile& step : working::kWorkingFiles) {
    if (step.scratch) continue;
    const std::string name = working::file(step.name);
    if (!files::isRegularFile(name)) continue;
    // The report folder ends with its separator (or is empty: the working
    // directory).
    const std::string target = w.DirectoryEdit1.text + std::string(step.deliveredAs);
    if (step.finishedListCheck && !isFinishedCoordinateList(files::readAll(name)))
      w.ui.message(msg::listKeptBack(name, target));
    else if (!step.deliveredAs.empty())
      files::copy(name, target);
    files::remove(name);
  }
  removeLeftovers();
}

}  // namespace

void MainCommands::deliver() {
  deliverAndRemoveWorkingFiles(*this);
  ui.message(std::string(msg::kDelivered));
}

void MainCommands::deliverAndExit() {
  deliverAndRemoveWorkingFiles(*this);
  ui.quit();
}

}  // namespace tessarel
