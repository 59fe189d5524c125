// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "base/errors.h"
#include "base/messages.h"

namespace tessarel::files {

// Not a system error: the name is a device, a pipe or a socket, which the
// program neither reads (a pipe would block it, a device never ends) nor
// replaces.
constexpr int kNotRegular = -1;

// A short Russian reason for the common system errors.
std::string reasonOf(int error) {
  switch (error) {
    case kNotRegular:
      return "это не обычный файл (устройство, канал или сокет)";
    case ELOOP:
      return "символические ссылки ведут по кругу";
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
  requireRegularOrMissing(name);
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | flags, 0666);
  if (fd < 0) fail(openFailure, name, errno);
  struct stat st;
  if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    ::close(fd);
    fail(openFailure, name, kNotRegular);
  }
  bool ok = writeFully(fd, bytes);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) fail(msg::cannotWrite, name, error);
}

}  // namespace

void requireRegularOrMissing(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) {
    if (errno == ELOOP) fail(msg::cannotOpen, name, ELOOP);
    return;
  }
  if (S_ISDIR(st.st_mode)) fail(msg::cannotOpen, name, EISDIR);
  if (!S_ISREG(st.st_mode)) fail(msg::cannotOpen, name, kNotRegular);
}

bool isRegularFile(const std::string& name) {
  struct stat st;
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int openForReading(const std::string& name) {
  // Checked before the file is opened: opening a pipe would wait for a
  // writer. The descriptor is checked again, in case the name changed since.
  requireRegularOrMissing(name);
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail(msg::cannotOpen, name, errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    fail(msg::cannotOpen, name, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    fail(msg::cannotOpen, name, S_ISDIR(st.st_mode) ? EISDIR : kNotRegular);
  }
  return fd;
}

std::string readAll(const std::string& name) {
  const int fd = openForReading(name);
  struct stat st;
  const bool known = ::fstat(fd, &st) == 0;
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

namespace {

// A sink that streams bytes through a fixed buffer into a descriptor; the
// first failed write is kept and ends all further writing.
class BufferedWriter {
 public:
  explicit BufferedWriter(int fd) : fd_(fd) {}
  void add(std::string_view bytes) {
    if (bytes.size() > kSize - used_) {
      flush();
      if (bytes.size() >= kSize) {
        if (ok_ && !writeFully(fd_, bytes)) fail();
        return;
      }
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  // A line followed by CR LF.
  void addLine(std::string_view line) {
    if (line.size() + 2 <= kSize - used_) {
      char* to = buffer_.get() + used_;
      std::memcpy(to, line.data(), line.size());
      to[line.size()] = '\r';
      to[line.size() + 1] = '\n';
      used_ += line.size() + 2;
      return;
    }
    add(line);
    add("\r\n");
  }
  // False with the error kept when a write failed.
  bool flush() {
    if (ok_ && used_ > 0 && !writeFully(fd_, std::string_view(buffer_.get(), used_))) fail();
    used_ = 0;
    return ok_;
  }
  int error() const { return error_; }

 private:
  void fail() {
    ok_ = false;
    error_ = errno;
  }
  // A write call of the file system costs about as much as copying some
  // hundred kilobytes: a whole job of 50 000 points took 4 % more time with
  // buffers of 256 KiB, and more again with 4 MiB ones, which no longer stay
  // in a core's cache beside the computation's tables.
  static constexpr std::size_t kSize = std::size_t{1} << 20;
  std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(kSize);
  std::size_t used_ = 0;
  int fd_;
  bool ok_ = true;
  int error_ = 0;
};

// A whole-file write under way: a temporary file beside the target, made
// when it starts; renamed over the target once all of it is written, or
// removed when the write is dropped. When no temporary file can be made
// there (a full disk, a folder the user cannot write in), or a write fails,
// the target stays as it was: it is never cut and rewritten in place.
class Replacement {
 public:
  explicit Replacement(const std::string& name) : name_(name) {
    if (name.empty()) fail(msg::cannotCreate, name, ENOENT);
    target_ = resolveTarget(name);
    struct stat st;
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (!exists && errno == ELOOP) fail(msg::cannotCreate, name, ELOOP);
    if (exists && S_ISDIR(st.st_mode)) fail(msg::cannotCreate, name, EISDIR);
    // A device or a pipe is never replaced by a regular file.
    if (exists && !S_ISREG(st.st_mode)) fail(msg::cannotCreate, name, kNotRegular);
    temp_ = folderOf(target_) + std::string(kTemporaryPrefix) + "XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) fail(exists ? msg::cannotWrite : msg::cannotCreate, name, errno);
    ::fchmod(fd_, exists ? (st.st_mode & 07777) : 0644);
    out_.emplace(fd_);
  }
  ~Replacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  BufferedWriter& out() { return *out_; }

  void commit() {
    int error = 0;
    bool ok = out_->flush();
    if (!ok) error = out_->error();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) {
      ok = false;
      error = errno;
    }
    if (!ok) fail(msg::cannotWrite, name_, error);  // the destructor removes the temporary file
    committed_ = true;
  }

 private:
  std::string name_;
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  std::optional<BufferedWriter> out_;
  bool committed_ = false;
};

// Creates or replaces `name` with what `write` puts into the writer (see
// Replacement). When `write` throws, the target stays as it was.
template <typename Write>
void replaceFile(const std::string& name, Write write) {
  Replacement replacement(name);
  write(replacement.out());
  replacement.commit();
}

// Reads a file in fixed chunks and compares it, piece by piece, with the
// bytes a write would give it.
class FileMatcher {
 public:
  explicit FileMatcher(int fd) : fd_(fd) {}
  // False at the first difference, or when the file cannot be read.
  bool match(std::string_view piece) {
    while (!piece.empty()) {
      if (at_ == got_ && !fill()) return false;
      const std::size_t n = std::min(piece.size(), got_ - at_);
      if (std::memcmp(buffer_ + at_, piece.data(), n) != 0) return false;
      at_ += n;
      piece.remove_prefix(n);
    }
    return true;
  }
  // True when the file has no byte left.
  bool atEnd() { return at_ == got_ && !fill() && eof_; }

 private:
  bool fill() {
    at_ = got_ = 0;
    for (;;) {
      const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        eof_ = n == 0;
        return false;
      }
      got_ = static_cast<std::size_t>(n);
      return true;
    }
  }
  int fd_;
  char buffer_[1 << 16];
  std::size_t at_ = 0, got_ = 0;
  bool eof_ = false;
};

// True when the file a write to `name` would replace (see resolveTarget) is
// a regular file of exactly `size` bytes that `same` finds equal to the
// bytes the write would give it: a write that would change nothing. Any
// doubt (no such file, another size, a read error) is a no.
template <typename Same>
bool alreadyHolds(const std::string& name, std::size_t size, Same same) {
  if (name.empty()) return false;
  const std::string target = resolveTarget(name);
  // Checked before the file is opened, as a read checks it: a pipe or a
  // device is never opened here.
  struct stat st;
  if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != size)
    return false;
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  bool holds = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == size;
  if (holds) {
    const auto matcher = std::make_unique<FileMatcher>(fd);
    holds = same(*matcher) && matcher->atEnd();
  }
  ::close(fd);
  return holds;
}

// Saves `count` lines, line i being `line(i)`, each followed by CR LF,
// unless the file already holds exactly those bytes: the working copies are
// written several times over by one command with the same bytes, and a
// write that changes nothing is left out.
template <typename Line>
void saveLinesOf(const std::string& name, std::size_t count, Line line) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) size += std::string_view(line(i)).size() + 2;
  const bool same = alreadyHolds(name, size, [&](FileMatcher& file) {
    for (std::size_t i = 0; i < count; ++i)
      if (!file.match(line(i)) || !file.match("\r\n")) return false;
    return true;
  });
  if (same) return;
  replaceFile(name, [&](BufferedWriter& out) {
    for (std::size_t i = 0; i < count; ++i) out.addLine(line(i));
  });
}

}  // namespace

void writeAll(const std::string& name, std::string_view bytes) {
  // A write that would change nothing is left out (see saveLinesOf).
  if (alreadyHolds(name, bytes.size(), [&](FileMatcher& file) { return file.match(bytes); })) return;
  replaceFile(name, [&](BufferedWriter& out) { out.add(bytes); });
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

LineBlock loadBlock(const std::string& name) { return LineBlock::fromBytes(readAll(name)); }

void saveLines(const std::string& name, const Lines& lines) {
  saveLinesOf(name, lines.size(), [&lines](std::size_t i) -> const std::string& { return lines[i]; });
}

void saveLines(const std::string& name, std::size_t count, const std::function<std::string_view(std::size_t)>& line) {
  saveLinesOf(name, count, line);
}

void saveBlock(const std::string& name, const LineBlock& lines) {
  saveLinesOf(name, lines.size(), [&lines](std::size_t i) { return lines[i]; });
}

struct StreamedFile::Impl {
  explicit Impl(const std::string& name) : replacement(name) {}
  Replacement replacement;
};

StreamedFile::StreamedFile(const std::string& name) : impl_(std::make_unique<Impl>(name)) {}
StreamedFile::~StreamedFile() = default;

void StreamedFile::add(std::string_view line) { impl_->replacement.out().addLine(line); }

void StreamedFile::commit() { impl_->replacement.commit(); }

void saveStreamed(const std::string& name, const std::function<void(LineSink&)>& write) {
  StreamedFile file(name);
  write(file);
  file.commit();
}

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
