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
// file left behind by a killed run does not stop the next one.

#include <string>

namespace tessarel {

class WorkingDirectoryLock {
 public:
  static constexpr const char* kFileName = ".tessarel.lock";

  // Tries to take the lock of the current directory. A directory in which no
  // file can be created (read-only) is not locked: no run can write there.
  WorkingDirectoryLock();
  // Releases the lock and removes the lock file.
  ~WorkingDirectoryLock();
  WorkingDirectoryLock(const WorkingDirectoryLock&) = delete;
  WorkingDirectoryLock& operator=(const WorkingDirectoryLock&) = delete;

  // True when another running process holds the lock: this run must end
  // without touching anything.
  bool heldByAnotherRun() const { return !refusal_.empty(); }
  // The message that says so, naming the folder and the other process.
  const std::string& refusal() const { return refusal_; }

 private:
  int fd_ = -1;
  std::string refusal_;
};

}  // namespace tessarel
