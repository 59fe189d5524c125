// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/working_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/files.h"
#include "base/messages.h"

namespace tessarel {
namespace {

// The process id written in the lock file, or 0 when it holds none.
long processIdIn(int fd) {
  char buffer[32] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return 0;
  return std::strtol(buffer, nullptr, 10);
}

// The process that holds an advisory lock on the file `held`, as the system
// lists it in /proc/locks; 0 when none does (or the list cannot be read).
long lockHolderOf(const struct stat& held) {
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    // "1: FLOCK  ADVISORY  WRITE 4242 fd:01:123456 0 EOF"; a waiting
    // request's line has "->" after its number and is not a holder.
    std::istringstream fields(line);
    std::string number, kind, mode, access, device;
    long pid = 0;
    if (!(fields >> number >> kind >> mode >> access >> pid >> device) || kind == "->") continue;
    unsigned major = 0, minor = 0;
    unsigned long inode = 0;
    if (std::sscanf(device.c_str(), "%x:%x:%lu", &major, &minor, &inode) != 3) continue;
    if (inode == held.st_ino && major == ::major(held.st_dev) && minor == ::minor(held.st_dev)) return pid;
  }
  return 0;
}

std::string userName(uid_t uid) {
  struct passwd entry, *found = nullptr;
  char buffer[1024];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
  return std::to_string(static_cast<unsigned long>(uid));
}

// The account a running process belongs to; `fallback` (the lock file's
// owner) when the process cannot be looked at.
std::string userOf(long processId, uid_t fallback) {
  struct stat process;
  if (processId > 0 && ::stat(("/proc/" + std::to_string(processId)).c_str(), &process) == 0)
    return userName(process.st_uid);
  return userName(fallback);
}

std::string currentFolder() {
  char* real = ::realpath(".", nullptr);
  if (!real) return ".";
  std::string folder(real);
  std::free(real);
  return folder;
}

std::string lockPath() { return currentFolder() + "/" + WorkingDirectoryLock::kFileName; }

// True when `fd` still is the file named kFileName: a run that ends removes
// the file, and a lock taken on the removed file would lock nothing.
bool stillNamed(int fd) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::lstat(WorkingDirectoryLock::kFileName, &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string liveHolder(int fd) {
  struct stat held {};
  ::fstat(fd, &held);
  long pid = lockHolderOf(held);
  if (pid == 0) pid = processIdIn(fd);
  return msg::anotherRunHere(currentFolder(), pid, userOf(pid, held.st_uid));
}

}  // namespace

// The lock file is the program's own: a plain file, created by the first
// run, removed by the run that ends. What else can be found under its name:
//  - a file locked by a live run (of this account or another): that run is
//    named and this one ends;
//  - a file left by a killed run that this account cannot write (another
//    account's, or read-only): it is stale when nobody holds a lock on it,
//    and is replaced by a fresh one; where the folder does not allow that
//    (a folder with the sticky bit, as /tmp), the run ends naming the file;
//  - a folder, a symbolic link, a device or a pipe: the run ends naming it.
// Only a folder in which nothing can be created runs without the lock: no
// run can write its working files there.
WorkingDirectoryLock::WorkingDirectoryLock() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    struct stat found;
    if (::lstat(kFileName, &found) == 0 && !S_ISREG(found.st_mode)) {
      refusal_ = msg::lockNotAFile(lockPath());
      return;
    }
    int fd = ::open(kFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
      const int openError = errno;
      struct stat named;
      if (::lstat(kFileName, &named) != 0) {
        if (::access(".", W_OK) != 0 || openError == EROFS) return;  // nothing can be written here
        refusal_ = msg::lockCannotBeMade(lockPath(), files::reasonOf(openError));
        return;
      }
      if (!S_ISREG(named.st_mode)) {
        refusal_ = msg::lockNotAFile(lockPath());
        return;
      }
      // A plain file this account cannot write: take its lock through a
      // descriptor for reading when it can be read, else ask the system's
      // list of locks whether someone holds it.
      fd = ::open(kFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        refusal_ = liveHolder(fd);
        ::close(fd);
        return;
      }
      if (fd < 0) {
        if (const long pid = lockHolderOf(named)) {
          refusal_ = msg::anotherRunHere(currentFolder(), pid, userOf(pid, named.st_uid));
          return;
        }
      }
      // Stale: replaced while its lock is held, so that no other run takes it meanwhile.
      const bool replaced = (fd < 0 || stillNamed(fd)) && ::unlink(kFileName) == 0;
      const int unlinkError = errno;
      if (fd >= 0) ::close(fd);
      if (!replaced && ::access(kFileName, F_OK) == 0) {
        if (::access(".", W_OK) != 0 && unlinkError == EACCES) return;  // a read-only folder
        refusal_ = msg::staleLockHere(lockPath(), files::reasonOf(unlinkError));
        return;
      }
      continue;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      refusal_ = msg::lockNotAFile(lockPath());
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      refusal_ = error == EWOULDBLOCK ? liveHolder(fd) : msg::lockCannotBeMade(lockPath(), files::reasonOf(error));
      ::close(fd);
      return;
    }
    if (!stillNamed(fd)) {
      ::close(fd);
      continue;
    }
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
      // The id is only for the message of a second run; the lock holds without it.
    }
    fd_ = fd;
    return;
  }
  refusal_ = msg::lockCannotBeMade(lockPath(), files::reasonOf(EBUSY));
}

WorkingDirectoryLock::~WorkingDirectoryLock() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no other run locks the old file.
  ::unlink(kFileName);
  ::close(fd_);
}

}  // namespace tessarel
