// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The one rule of every command that writes files the user named (export,
// import, plan): before anything is written,
//   - a target that is a working file of the program is refused
//     (CommandError naming it), as working files are refused as inputs;
//   - a target that exists but is no plain file (a folder, a device node, a
//     pipe, a link to one) is refused (CommandError naming it): writing
//     there would hang, or land in something that is not the user's file;
//   - when any target exists, the user is asked once, the question naming
//     every one of them; No ends the command with nothing written.
// The writing itself then goes into a temporary file beside the target,
// renamed into place only when it is complete (see StagedTarget).

#include <string>
#include <string_view>
#include <vector>

namespace tessarel {

class Ui;

// True when the command may go on and write `targets`; false after the user
// said No. CommandError as described above.
bool agreeToReplace(Ui& ui, std::string_view caption, const std::vector<std::string>& targets);

// A temporary file beside `target`, with the target's ending (writers pick
// the file kind by it), that replaces the target on commit() and is removed
// otherwise. Its name starts with ".tessarel-" and the target's name, so a
// leftover after a killed run shows whose it was.
class StagedTarget {
 public:
  explicit StagedTarget(std::string target);
  ~StagedTarget();
  StagedTarget(const StagedTarget&) = delete;
  StagedTarget& operator=(const StagedTarget&) = delete;

  const std::string& path() const { return staged_; }
  // Renames the written file over the target. FileError naming the target
  // when it cannot; the temporary file is then removed.
  void commit();

 private:
  std::string target_;
  std::string staged_;
  bool committed_ = false;
};

}  // namespace tessarel
