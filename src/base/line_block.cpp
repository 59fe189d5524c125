// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/line_block.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "base/byte_groups.h"
#include "base/cp1251.h"
#include "base/files.h"

namespace tessarel {

LineBlock::LineBlock(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

LineBlock::LineBlock(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  reserve(lines.size(), bytes);
  for (const std::string& line : lines) push_back(line);
}

namespace {

// True when any of the eight bytes of `word` is a CR or an LF.
bool holdsLineEnd(std::uint64_t word) { return bytes8::holds(word, '\r') || bytes8::holds(word, '\n'); }

}  // namespace

LineBlock LineBlock::fromBytes(std::string bytes) {
  LineBlock lines;
  // Room for a line per 32 bytes, more than the files of a job have (their
  // lines are longer); a file of shorter lines grows the table as it goes.
  // Room reserved and not used costs no memory: a large table is mapped by
  // the page.
  lines.ends_.reserve(bytes.size() / 32 + 1);
  // The bytes of each line move left over the line ends before it: `in`
  // reads, `out` writes (never past `in`). Eight bytes without a line end
  // move as one word.
  char* const data = bytes.data();
  const char* const end = data + bytes.size();
  const char* in = data;
  char* out = data;
  bool open = false;  // a line has begun and not yet ended
  while (in != end) {
    if (end - in >= 8) {
      std::uint64_t word;
      std::memcpy(&word, in, 8);
      if (!holdsLineEnd(word)) {
        std::memcpy(out, &word, 8);
        in += 8;
        out += 8;
        open = true;
        continue;
      }
    }
    const char c = *in++;
    if (c != '\r' && c != '\n') {
      *out++ = c;
      open = true;
      continue;
    }
    lines.ends_.push_back(static_cast<std::size_t>(out - data));
    open = false;
    if (c == '\r' && in != end && *in == '\n') ++in;
  }
  if (open) lines.ends_.push_back(static_cast<std::size_t>(out - data));
  bytes.resize(static_cast<std::size_t>(out - data));
  lines.text_ = std::move(bytes);
  return lines;
}

struct LineBlock::OpenFile {
  int fd = -1;
  std::size_t size = 0;  // the bytes it had when the block was made
  bool recode = false;
  OpenFile(int descriptor, std::size_t bytes, bool recodeFromCp1251)
      : fd(descriptor), size(bytes), recode(recodeFromCp1251) {}
  ~OpenFile() { ::close(fd); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

LineBlock LineBlock::ofFile(const std::string& name, bool recodeFromCp1251) {
  const int fd = files::openForReading(name);
  struct stat st;
  const std::size_t size = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  LineBlock lines;
  lines.file_ = std::make_shared<const OpenFile>(fd, size, recodeFromCp1251);
  return lines;
}

void LineBlock::load() const {
  // Taken first: what follows looks at the block again.
  const std::shared_ptr<const OpenFile> file = std::move(file_);
  file_.reset();
  // As many bytes as the file had; fewer when it was cut short since. A
  // read that fails ends what is shown there: a pane being painted has no
  // one to report to. Text to be recoded gets room to grow in place (a
  // report's letters take a third more); room not used costs no memory.
  std::string bytes;
  bytes.reserve(file->recode ? file->size + file->size / 2 : file->size);
  bytes.resize(file->size);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(file->fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  LineBlock read = fromBytes(std::move(bytes));
  if (file->recode) cp1251::toUtf8InPlace(read);
  text_ = std::move(read.text_);
  ends_ = std::move(read.ends_);
}

std::string_view LineBlock::at(std::size_t i) const {
  if (i >= size()) throw std::out_of_range("LineBlock::at");
  return (*this)[i];
}

void LineBlock::push_back(std::string_view line) {
  loaded();
  text_.append(line);
  ends_.push_back(text_.size());
}

void LineBlock::pop_back() {
  loaded();
  ends_.pop_back();
  text_.resize(ends_.empty() ? 0 : ends_.back());
}

void LineBlock::clear() {
  // Gives the memory back: a cleared pane may have held a large listing.
  file_.reset();
  std::string().swap(text_);
  std::vector<std::size_t>().swap(ends_);
}

void LineBlock::reserve(std::size_t lines, std::size_t bytes) {
  loaded();
  ends_.reserve(ends_.size() + lines);
  text_.reserve(text_.size() + bytes);
}

bool operator==(const LineBlock& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace tessarel
