// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One run per working directory. Every run keeps its working files under
// fixed names in the current directory, so two runs there would write into
// each other's files. At start-up each front end takes the lock of the
// current directory before it reads or writes anything: an advisory lock on
// the file ".tessarel.lock", which holds the process id of the run that has
// it. The lock is released when the run ends, and also when its process is
// killed (the system drops the locks of a process that is gone), so a lock
// file left behind by a killed run does not stop the next one; where this
// account cannot write that file (another account's, read-only) it is
// replaced by a fresh one. A lock that cannot be taken stops the run with
// the reason: a live run holds it (named by process id and user), a stale
// file cannot be replaced, or something that is no plain file stands under
// its name. Only a folder in which nothing can be written runs unlocked.

#include <string>

namespace tessarel {

class WorkingDirectoryLock {
 public:
  static constexpr const char* kFileName = ".tessarel.lock";

  // Tries to take the lock of the current directory. A directory in which no
  // file can be written (read-only) is not locked: no run can write there.
  WorkingDirectoryLock();
  // Releases the lock and removes the lock file.
  ~WorkingDirectoryLock();
  WorkingDirectoryLock(const WorkingDirectoryLock&) = delete;
  WorkingDirectoryLock& operator=(const WorkingDirectoryLock&) = delete;

  // True when the lock could not be taken (another running process holds
  // it, or the lock file cannot be used): this run must end without
  // touching anything.
  bool heldByAnotherRun() const { return !refusal_.empty(); }
  // The message that says why, naming the other process and its user, or
  // the file to remove.
  const std::string& refusal() const { return refusal_; }

 private:
  int fd_ = -1;
  std::string refusal_;
};

}  // namespace tessarel
