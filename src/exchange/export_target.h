// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Where an export's files go. They are written first into a temporary
// folder beside the target and renamed into place only when all of them are
// complete, so a failure never leaves a partial file at the target.

#include <string>
#include <vector>

#include "base/staging.h"

namespace tessarel::exchange {

// Checks that the target can be a file: its folder exists (and is a
// folder) and the target is not itself a folder. CommandError naming the
// file otherwise.
void checkTarget(const std::string& target);

// A fresh staging folder beside the target (base/staging.h), locked while
// the object lives and removed with what is left in it when it ends.
class StagingFolder {
 public:
  // CommandError naming the target when the folder cannot be created there
  // (a read-only place, no permission).
  explicit StagingFolder(const std::string& target);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  // The temporary folder.
  const std::string& path() const { return path_; }
  // `name` inside the temporary folder.
  std::string staged(const std::string& name) const;
  // Renames the staged file `name` to `target`, replacing a file of that
  // name; returns `target`. FileError naming the target when it cannot.
  std::string commit(const std::string& name, const std::string& target) const;

 private:
  std::string path_;
  staging::StagingLock lock_;
};

// The target's folder ("." for a bare name) and its file name.
std::string folderOfTarget(const std::string& target);
std::string fileNameOf(const std::string& target);

}  // namespace tessarel::exchange
