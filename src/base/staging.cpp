// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <csignal>
#include <cstdlib>
#include <random>
#include <system_error>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"

namespace tessarel::staging {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTagLength = 6;
constexpr std::string_view kJournal = "swap";
constexpr std::string_view kOld = "old";
constexpr std::string_view kNew = "new";

std::string stemOf(std::string_view targetName) { return fs::path(targetName).stem().string(); }

// The stem as a staging name keeps it: cut so that the whole name fits.
std::string cutStem(std::string stem, std::size_t ending) {
  const std::size_t frame = kPrefix.size() + 1 + kTagLength + ending;
  const std::size_t room = kLongestName > frame ? kLongestName - frame : 0;
  if (stem.size() > room) stem.resize(room);
  return stem;
}

// "<tag>[<ending>]" after the stem and its dash: six small Latin letters,
// then nothing or an ending that starts with a dot.
bool isTagAndEnding(std::string_view rest) {
  if (rest.size() < kTagLength) return false;
  for (std::size_t i = 0; i < kTagLength; ++i)
    if (rest[i] < 'a' || rest[i] > 'z') return false;
  return rest.size() == kTagLength || rest[kTagLength] == '.';
}

bool renamed(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }
bool exists(const std::string& path) {
  struct stat found;
  return ::lstat(path.c_str(), &found) == 0;
}

std::string inFolder(const std::string& folder, std::string_view part, std::size_t index) {
  return folder + "/" + std::string(part) + "/" + std::to_string(index);
}

struct Entry {
  bool member;  // a new file goes in; otherwise the target goes
  std::string target;
};

std::vector<Entry> readJournal(const std::string& folder) {
  std::vector<Entry> entries;
  std::error_code ec;
  if (!fs::is_regular_file(folder + "/" + std::string(kJournal), ec)) return entries;
  std::string bytes;
  try {
    bytes = files::readAll(folder + "/" + std::string(kJournal));
  } catch (const CommandError&) {
    return entries;
  }
  // Entries end with a zero byte: "m<target>" or "r<target>".
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
    if (end > start) entries.push_back({bytes[start] == 'm', bytes.substr(start + 1, end - start - 1)});
  return entries;
}

// Puts back the targets of entries [0, done): each one set aside returns,
// each new one placed where none was goes.
void rollBack(const std::string& folder, const std::vector<Entry>& entries, std::size_t done) {
  for (std::size_t k = done; k-- > 0;) {
    const std::string old = inFolder(folder, kOld, k);
    if (exists(old))
      renamed(old, entries[k].target);
    else if (entries[k].member && !exists(inFolder(folder, kNew, k)))
      std::remove(entries[k].target.c_str());
  }
}

}  // namespace

bool isStagingName(std::string_view fileName) {
  if (!fileName.starts_with(kPrefix)) return false;
  const std::string_view rest = fileName.substr(kPrefix.size());
  for (std::size_t dash = rest.rfind('-'); dash != std::string_view::npos;
       dash = dash == 0 ? std::string_view::npos : rest.rfind('-', dash - 1))
    if (isTagAndEnding(rest.substr(dash + 1))) return true;
  return false;
}

bool isStagingNameOf(std::string_view fileName, std::string_view targetName) {
  const std::string ending = fs::path(targetName).extension().string();
  for (const std::string& stem : {cutStem(stemOf(targetName), ending.size()), cutStem(stemOf(targetName), 0)}) {
    const std::string head = std::string(kPrefix) + stem + "-";
    if (fileName.starts_with(head) && isTagAndEnding(fileName.substr(head.size()))) return true;
  }
  return false;
}

std::string stagingPathFor(const std::string& target, std::string_view ending) {
  static std::mt19937 random(std::random_device{}());
  std::string tag;
  for (std::size_t i = 0; i < kTagLength; ++i) tag += static_cast<char>('a' + random() % 26);
  const fs::path path(target);
  const std::string name =
      std::string(kPrefix) + cutStem(path.stem().string(), ending.size()) + "-" + tag + std::string(ending);
  return (path.parent_path() / name).string();
}

bool StagingLock::take(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  return false;
}

StagingLock::~StagingLock() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

// The staging names in `folder` that `matches` takes, with the folder.
template <class Matches>
std::vector<std::string> namesIn(const std::string& folder, Matches matches) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (matches(std::string_view(entry->d_name))) names.push_back(folder + "/" + entry->d_name);
    ::closedir(dir);
  }
  return names;
}

void removeLeftover(const std::string& leftover) {
  StagingLock lock;
  if (!lock.take(leftover)) return;  // a live run works in it (or it is not ours to open)
  struct stat found;
  if (::lstat(leftover.c_str(), &found) != 0) return;
  if (S_ISDIR(found.st_mode)) {
    const std::vector<Entry> entries = readJournal(leftover);
    rollBack(leftover, entries, entries.size());
    std::error_code ec;
    fs::remove_all(leftover, ec);
  } else if (S_ISREG(found.st_mode)) {
    std::remove(leftover.c_str());
  }
}

}  // namespace

void removeLeftoversOf(const std::string& target) {
  const fs::path path(target);
  const std::string folder = path.parent_path().empty() ? std::string(".") : path.parent_path().string();
  const std::string targetName = path.filename().string();
  for (const std::string& leftover :
       namesIn(folder, [&](std::string_view name) { return isStagingNameOf(name, targetName); }))
    removeLeftover(leftover);
}

void removeLeftoversIn(const std::string& folder) {
  for (const std::string& leftover : namesIn(folder, isStagingName)) removeLeftover(leftover);
}

bool noRoomLeft(const std::string& path) {
  struct statvfs room;
  if (::statvfs(path.c_str(), &room) != 0) return false;
  const auto blocks = ::geteuid() == 0 ? room.f_bfree : room.f_bavail;
  const auto inodes = ::geteuid() == 0 ? room.f_ffree : room.f_favail;
  return blocks == 0 || (room.f_files > 0 && inodes == 0);
}

void requireRoomLeft(const std::string& path, const std::string& target) {
  if (noRoomLeft(path)) throw FileError(msg::cannotWrite(target, files::reasonOf(ENOSPC)));
}

void swapSet(const std::string& folder, const std::vector<SetMember>& members) {
  requireRoomLeft(folder, members.front().target);
  std::vector<Entry> entries;
  std::string journal;
  for (const SetMember& member : members) {
    entries.push_back({!member.staged.empty(), member.target});
    journal += (member.staged.empty() ? "r" : "m") + member.target + '\0';
  }
  // The new files under their places in the journal, then the journal.
  for (const std::string& part : {std::string(kOld), std::string(kNew)})
    if (::mkdir((folder + "/" + part).c_str(), 0700) != 0)
      throw FileError(msg::cannotWrite(members.front().target, files::reasonOf(errno)));
  for (std::size_t k = 0; k < members.size(); ++k)
    if (!members[k].staged.empty() && !renamed(members[k].staged, inFolder(folder, kNew, k)))
      throw FileError(msg::cannotWrite(members[k].target, files::reasonOf(errno)));
  files::writeAll(folder + "/" + std::string(kJournal), journal);

  // A test hook: TESSAREL_KILL_AT_SWAP=k kills the run before the k-th
  // rename (from 0), as a power cut or kill -9 would.
  const char* killAt = std::getenv("TESSAREL_KILL_AT_SWAP");
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (killAt && std::strtoul(killAt, nullptr, 10) == k) std::raise(SIGKILL);
    const std::string& target = entries[k].target;
    bool done = !exists(target) || renamed(target, inFolder(folder, kOld, k));
    if (done && entries[k].member) done = renamed(inFolder(folder, kNew, k), target);
    if (!done) {
      const int error = errno;
      rollBack(folder, entries, k + 1);
      files::remove(folder + "/" + std::string(kJournal));
      throw FileError(msg::cannotWrite(target, files::reasonOf(error)));
    }
  }
  // Complete: the journal goes first, so that the old files are never put back.
  files::remove(folder + "/" + std::string(kJournal));
}

}  // namespace tessarel::staging
