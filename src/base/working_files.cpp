// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The working files: their names ignore letter case, and no user's file may
// be one of them.

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/working_files.h"

namespace tessarel::working {
namespace {


bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string realFolder(const std::string& folder) {
  char* real = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
  if (!real) return {};
  std::string resolved(real);
  std::free(real);
  return resolved;
}

}  // namespace

std::string file(std::string_view bare) { return files::workingName(bare); }

bool isWorkingFile(const std::string& name) {
  struct stat picked;
  if (::stat(name.c_str(), &picked) == 0) {
    for (const WorkingFile& working : kWorkingFiles) {
      struct stat work;
      if (::stat(file(working.name).c_str(), &work) == 0 && work.st_dev == picked.st_dev && work.st_ino == picked.st_ino)
        return true;
    }
  }
  const std::string folder = files::folderOf(name);
  const std::string_view base = std::string_view(name).substr(folder.size());
  for (const WorkingFile& working : kWorkingFiles)
    if (sameLetters(base, working.name)) return realFolder(folder) == realFolder("");
  return false;
}

void refuseAsUserFile(const std::string& name) {
  if (isWorkingFile(name)) throw CommandError(msg::userFileIsWorkingFile(name));
}

}  // namespace tessarel::working
