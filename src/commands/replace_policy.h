// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The one rule of every command that writes files the user named (export,
// import, plan): before anything is written,
//   - a target that is a working file of the program, the working-folder
//     lock (".tessarel.lock") or a staging name of the program
//     (".tessarel-…") is refused (CommandError naming it), as working files
//     are refused as inputs;
//   - a target that is one of the files picked in the window (the catalog,
//     the field file, the task file) is refused, the message saying which
//     input it is;
//   - a target that exists but is no plain file (a folder, a device node, a
//     pipe, a link) is refused (CommandError naming it): writing there would
//     hang, or land in something that is not the user's file;
//   - when any target exists, the user is asked once, the question naming
//     every one of them; No ends the command with nothing written.
// The writing itself then goes into a staging file beside the target,
// renamed into place only when it is complete (see StagedTarget); a set of
// files is replaced as a whole (base/staging.h).

#include <string>
#include <string_view>
#include <vector>

namespace tessarel {

class Ui;
class MainCommands;

// A file picked in the window as an input, and what it is there.
struct PickedInput {
  std::string path;
  std::string_view what;  // "каталог координат исходных пунктов"
};
// The files picked in the window's pickers (empty ones left out).
std::vector<PickedInput> pickedInputs(const MainCommands& window);

// True when the command may go on and write `targets`; false after the user
// said No. CommandError as described above.
bool agreeToReplace(Ui& ui, std::string_view caption, const std::vector<std::string>& targets,
                    const std::vector<PickedInput>& picked = {});

// A staging file beside `target`, with the target's ending (writers pick
// the file kind by it), that replaces the target on commit() and is removed
// otherwise. It is made (empty) and locked at once, after the leftovers of
// earlier killed runs for the same target are removed (base/staging.h).
class StagedTarget {
 public:
  // FileError naming the target when no file can be made beside it.
  explicit StagedTarget(std::string target);
  ~StagedTarget();
  StagedTarget(const StagedTarget&) = delete;
  StagedTarget& operator=(const StagedTarget&) = delete;

  const std::string& path() const { return staged_; }
  // Writes `bytes` into the staging file (in place of what it holds).
  // FileError naming the target, with the system's reason, when a write or
  // the flush to the disk fails.
  void write(std::string_view bytes);
  // Renames the written file over the target. FileError naming the target
  // when it cannot, or when the disk filled while it was written (see
  // staging::requireRoomLeft); the staging file is then removed. A test
  // hook: TESSAREL_KILL_AT_SWAP=0 kills the run just before the rename, as a
  // power cut or kill -9 would (see staging::swapSet).
  void commit();

 private:
  std::string target_;
  std::string staged_;
  int fd_ = -1;  // holds the staging lock
  bool committed_ = false;
};

}  // namespace tessarel
