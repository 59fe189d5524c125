// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The staging names of the commands that replace files the user named: a
// temporary file or folder beside the target,
//     .tessarel-<stem>-<six small Latin letters>[<ending>]
// (<stem> the target's name without its ending, cut so that the staging
// name fits where the target's own name fits). While a run works in one,
// it holds an advisory lock on it; the system drops the lock when the run
// ends or is killed. So a staging name without a lock is a leftover of a
// run killed at its work, and the next command that stages for the same
// target removes it (and an export's set half swapped is put back as it
// was, see StagingFolder); a staging name in use by a live run elsewhere
// is left alone, and so is every other name.

#include <string>
#include <string_view>
#include <vector>

namespace tessarel::staging {

inline constexpr std::string_view kPrefix = ".tessarel-";
// The longest file name the usual file systems take, in bytes.
inline constexpr std::size_t kLongestName = 255;

// True when `fileName` (no folder) is a staging name of any target.
bool isStagingName(std::string_view fileName);
// True when `fileName` is a staging name made for a target named `targetName`.
bool isStagingNameOf(std::string_view fileName, std::string_view targetName);

// A fresh staging name beside `target` (a path), with `ending` ("" for a folder).
std::string stagingPathFor(const std::string& target, std::string_view ending);

// Removes the unlocked leftovers of staging for `target` in its folder:
// files, and folders with what they hold (a half-swapped set is first put
// back as it was). Failures are ignored: a leftover that stays is harmless.
void removeLeftoversOf(const std::string& target);
// The same for every target: the unlocked staging names in `folder` (the
// working folder, when a run starts there).
void removeLeftoversIn(const std::string& folder);

// An open staging file or folder with its lock held; released on destruction.
class StagingLock {
 public:
  StagingLock() = default;
  // Takes the lock of an existing file or folder; false when it cannot.
  bool take(const std::string& path);
  ~StagingLock();
  StagingLock(const StagingLock&) = delete;
  StagingLock& operator=(const StagingLock&) = delete;

 private:
  int fd_ = -1;
};

// True when the file system of `path` has no free block or no free inode
// left (for this account).
bool noRoomLeft(const std::string& path);

// FileError naming `target` ("на диске нет места") when the file system of
// `path` has no free block or no free inode left after a write into it:
// the write may then have been cut short without the writer noticing (not
// every library writer checks its writes). On a disk filled exactly by a
// complete write this refuses too, which keeps the old file: the safe side.
void requireRoomLeft(const std::string& path, const std::string& target);

// Replaces a set of files as a whole. `folder` is a staging folder (made
// with stagingPathFor, locked by the caller); each member's new file has
// been written into it. swap() moves every target that exists aside into
// the folder, renames every new file into place and removes the targets to
// drop; when a rename fails, what was done is put back and FileError names
// the target. A journal in the folder records the swap until it is
// complete, so that a run killed amid it leaves the old set, put back by
// removeLeftoversOf.
struct SetMember {
  std::string staged;  // the new file in the staging folder; empty: the target goes
  std::string target;
};
void swapSet(const std::string& folder, const std::vector<SetMember>& members);

}  // namespace tessarel::staging
