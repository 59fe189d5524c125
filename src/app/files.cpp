#include "app/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/errors.h"
#include "app/messages.h"

namespace tessarel::files {

std::string reasonOf(int error) {
  switch (error) {
    case ENOENT:
      return "файл или папка не найдены";
    case EACCES:
    case EPERM:
      return "нет доступа";
    case EISDIR:
      return "это папка, а не файл";
    case ENOTDIR:
      return "в пути есть файл вместо папки";
    case ENOSPC:
      return "на диске нет места";
    case EROFS:
      return "диск только для чтения";
    case EBUSY:
    case ETXTBSY:
      return "файл занят";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case EDQUOT:
      return "превышена квота диска";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      return std::strerror(error);
  }
}

namespace {

[[noreturn]] void fail(std::string (*text)(std::string_view, std::string_view), std::string_view name, int error) {
  throw FileError(text(name, reasonOf(error)));
}

// Writes all of `bytes` to an open descriptor; false with errno set on failure.
bool writeFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The file a write to `name` must replace: the target of a symbolic link,
// so that a linked file is updated rather than the link replaced.
std::string resolveTarget(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(name.c_str(), nullptr)) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
  }
  return name;
}

// Opens `name` with `flags` (creating it when missing) and writes `bytes`.
void writeThrough(const std::string& name, int flags, std::string_view bytes,
                  std::string (*openFailure)(std::string_view, std::string_view)) {
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) fail(openFailure, name, errno);
  bool ok = writeFully(fd, bytes);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) fail(msg::cannotWrite, name, error);
}

}  // namespace

bool isRegularFile(const std::string& name) {
  struct stat st;
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string readAll(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(msg::cannotOpen, name, errno);
  struct stat st;
  const bool known = ::fstat(fd, &st) == 0;
  if (known && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fail(msg::cannotOpen, name, EISDIR);
  }
  std::string bytes;
  if (known && S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      fail(msg::cannotOpen, name, error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

void writeAll(const std::string& name, std::string_view bytes) {
  if (name.empty()) fail(msg::cannotCreate, name, ENOENT);
  const std::string target = resolveTarget(name);
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) fail(msg::cannotCreate, name, EISDIR);

  // Write a temporary file beside the target and rename it over the target,
  // so the target is either the old file or the complete new one.
  std::string temp = folderOf(target) + ".tessarel-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    // No temporary file can be made in that folder; a plain write is the
    // only way left (it fails by itself when the file cannot be written).
    writeThrough(target, O_TRUNC, bytes, msg::cannotCreate);
    return;
  }
  ::fchmod(fd, exists ? (st.st_mode & 07777) : 0644);
  bool ok = writeFully(fd, bytes);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    fail(msg::cannotWrite, name, error);
  }
}

void appendAll(const std::string& name, std::string_view bytes) {
  writeThrough(name, O_APPEND, bytes, msg::cannotOpen);
}

Lines splitLines(std::string_view bytes) {
  Lines lines;
  std::size_t start = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n; ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

Lines loadLines(const std::string& name) { return splitLines(readAll(name)); }

void saveLines(const std::string& name, const Lines& lines) { writeAll(name, joinLines(lines)); }

void appendLines(const std::string& name, const Lines& lines) { appendAll(name, joinLines(lines)); }

void copy(const std::string& from, const std::string& to, bool keepModificationTime) {
  const std::string bytes = readAll(from);
  writeAll(to, bytes);
  if (keepModificationTime) {
    struct stat st;
    if (::stat(from.c_str(), &st) != 0) fail(msg::cannotOpen, from, errno);
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::utimensat(AT_FDCWD, resolveTarget(to).c_str(), times, 0) != 0) fail(msg::cannotWrite, to, errno);
  }
}

void remove(const std::string& name) {
  if (::unlink(name.c_str()) != 0) fail(msg::cannotDelete, name, errno);
}

std::string folderOf(std::string_view fullName) {
  auto slash = fullName.find_last_of('/');
  if (slash == std::string_view::npos) return {};
  return std::string(fullName.substr(0, slash + 1));
}

std::string workingName(std::string_view bare) {
  std::string name(bare);
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) return name;
  DIR* dir = ::opendir(".");
  if (!dir) return name;
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    std::string_view candidate(entry->d_name);
    if (candidate.size() != bare.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < bare.size() && same; ++i) {
      unsigned char a = static_cast<unsigned char>(candidate[i]);
      unsigned char b = static_cast<unsigned char>(bare[i]);
      same = (a < 128 ? std::tolower(a) : a) == (b < 128 ? std::tolower(b) : b);
    }
    if (same) {
      found = std::string(candidate);
      break;
    }
  }
  ::closedir(dir);
  return found.empty() ? name : found;
}

}  // namespace tessarel::files
