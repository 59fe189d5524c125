// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_target.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"

namespace tessarel::exchange {

namespace fs = std::filesystem;

std::string folderOfTarget(const std::string& target) {
  const fs::path folder = fs::path(target).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

std::string fileNameOf(const std::string& target) { return fs::path(target).filename().string(); }

void checkTarget(const std::string& target) {
  if (fileNameOf(target).empty()) throw CommandError(msg::exportTargetIsFolder(target));
  std::error_code ec;
  const fs::path folder = folderOfTarget(target);
  if (!fs::is_directory(folder, ec)) throw CommandError(msg::exportFolderMissing(target, folder.string()));
  if (fs::is_directory(target, ec)) throw CommandError(msg::exportTargetIsFolder(target));
}

StagingFolder::StagingFolder(const std::string& target) {
  path_ = staging::stagingPathFor(target, "");
  if (::mkdir(path_.c_str(), 0700) != 0) throw FileError(msg::cannotWrite(target, files::reasonOf(errno)));
  lock_.take(path_);
}

StagingFolder::~StagingFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string StagingFolder::staged(const std::string& name) const { return (fs::path(path_) / name).string(); }

std::string StagingFolder::commit(const std::string& name, const std::string& target) const {
  if (std::rename(staged(name).c_str(), target.c_str()) != 0)
    throw FileError(msg::cannotWrite(target, files::reasonOf(errno)));
  return target;
}

}  // namespace tessarel::exchange
