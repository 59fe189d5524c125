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
#include "commands/tf_main.h"
#include "base/ui.h"
#include "base/working_files.h"

namespace tessarel {
namespace {

struct DeliveryStep {
  std::string_view workingFile;
  std::string_view deliveredAs;  // empty: the file is removed, not delivered
  bool coordinateList = false;   // delivered only when its computation finished it
};

// In this order. A step whose working file is missing is skipped.
constexpr DeliveryStep kDeliverySteps[] = {
    {working::kObCat, {}},
    {working::kObBak, {}},
    {working::kTahDat, {}},
    {working::kTahBak, {}},
    {working::kOluzDat, {}},
    {working::kOluzBak, {}},
    {working::kTaheo, "PluzLeica.txt", true},
    {working::kOluz, "OluzLeica.txt", true},
    {working::kTaheoLst, {}},
    {working::kOluzLst, {}},
    {working::kTaheoDoc, "PluzLeicaOtch.doc"},
    {working::kOluzDoc, "OluzLeicaOtch.doc"},
    {working::kKontrol, "KontrolLeica.txt"},
};

// Copy first, then delete: a failed copy or delete ends the command by its
// FileError, with the working file of that step kept and the later steps
// not run.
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

void deliverAndRemoveWorkingFiles(TfMain& w) {
  for (const DeliveryStep& step : kDeliverySteps) {
    const std::string name = working::file(step.workingFile);
    if (!files::isRegularFile(name)) continue;
    // The report folder ends with its separator (or is empty: the working
    // directory).
    const std::string target = w.DirectoryEdit1.text + std::string(step.deliveredAs);
    if (step.coordinateList && !isFinishedCoordinateList(files::readAll(name)))
      w.ui.message(msg::listKeptBack(name, target));
    else if (!step.deliveredAs.empty())
      files::copy(name, target);
    files::remove(name);
  }
  removeLeftovers();
}

}  // namespace

void TfMain::Button21Click() {
  deliverAndRemoveWorkingFiles(*this);
  ui.message(std::string(msg::kDelivered));
}

void TfMain::BitBtn1Click() {
  deliverAndRemoveWorkingFiles(*this);
  ui.quit();
}

}  // namespace tessarel
