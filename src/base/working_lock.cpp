// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/working_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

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

std::string currentFolder() {
  char* real = ::realpath(".", nullptr);
  if (!real) return ".";
  std::string folder(real);
  std::free(real);
  return folder;
}

// True when `fd` still is the file named kFileName: a run that ends removes
// the file, and a lock taken on the removed file would lock nothing.
bool stillNamed(int fd) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::stat(WorkingDirectoryLock::kFileName, &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

WorkingDirectoryLock::WorkingDirectoryLock() {
  for (;;) {
    int fd = ::open(kFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return;  // nothing can be created here, so nothing can be spoilt
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) refusal_ = msg::anotherRunHere(currentFolder(), processIdIn(fd));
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
}

WorkingDirectoryLock::~WorkingDirectoryLock() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no other run locks the old file.
  ::unlink(kFileName);
  ::close(fd_);
}

}  // namespace tessarel
