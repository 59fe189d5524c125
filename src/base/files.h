// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The file layer: every file the program touches is read, written, copied
// and deleted through these functions. Failures throw FileError with a
// Russian text that names the file.
//
// Lines are bytes. Loading accepts CR LF, LF and CR as line ends and keeps a
// last line without a line end; saving ends every line with CR LF. Loading a
// file and saving its lines gives the same bytes (line ends aside).
// Whole-file writes go through a temporary file beside the target that is
// renamed over it once all of it is written: a failed write (a full disk, a
// folder without write access) leaves the target byte for byte as it was,
// and never a half-written file. Only appends write in place; the program
// appends to its working files alone, which it rebuilds or copies afresh.
//
// Only regular files are read or written (symbolic links are followed): a
// device, a pipe or a socket is refused before it is opened.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_block.h"

namespace tessarel::files {

using Lines = std::vector<std::string>;

// The temporary files of a whole-file write begin with this; one left by an
// interrupted run is removed by the next clean-up of the working directory.
inline constexpr std::string_view kTemporaryPrefix = ".tessarel-";

// FileError naming `name` when it exists but is not a regular file (a folder,
// a device, a pipe), or is a symbolic link that leads round in a loop.
void requireRegularOrMissing(const std::string& name);

// A short Russian reason for a system error number (errno).
std::string reasonOf(int error);

// True when `name` is an existing regular file (a folder does not count).
bool isRegularFile(const std::string& name);

// Whole contents of a file.
std::string readAll(const std::string& name);
// A regular file opened for reading, checked as readAll checks it; the
// caller closes the descriptor.
int openForReading(const std::string& name);
// Creates or replaces `name` with `bytes`. A file that already holds exactly
// these bytes is left as it is (so are the saves below whose bytes are known
// before they start: saveLines, saveBlock).
void writeAll(const std::string& name, std::string_view bytes);
// Appends `bytes` to `name`, creating it when missing.
void appendAll(const std::string& name, std::string_view bytes);

// Splits bytes into lines at CR LF, LF or CR; an empty text gives no lines.
Lines splitLines(std::string_view bytes);
// Joins lines, each followed by CR LF.
std::string joinLines(const Lines& lines);

Lines loadLines(const std::string& name);
// The lines of a file in one block (LineBlock::fromBytes).
LineBlock loadBlock(const std::string& name);
void saveLines(const std::string& name, const Lines& lines);
void saveBlock(const std::string& name, const LineBlock& lines);

// Where a streamed save puts its lines; each is written followed by CR LF.
class LineSink {
 public:
  virtual void add(std::string_view line) = 0;

 protected:
  ~LineSink() = default;
};
// A whole-file write made line by line, for a file too long to hold whole:
// the lines go into a temporary file beside `name`; commit() renames it over
// `name` (FileError when a write failed, and `name` stays as it was). Dropped
// without commit(), the temporary file goes and `name` stays as it was.
class StreamedFile : public LineSink {
 public:
  // FileError when no temporary file can be made beside `name`, or `name`
  // is a folder or not a regular file.
  explicit StreamedFile(const std::string& name);
  ~StreamedFile();
  StreamedFile(const StreamedFile&) = delete;
  StreamedFile& operator=(const StreamedFile&) = delete;

  void add(std::string_view line) override;
  void commit();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Creates or replaces `name` with the lines `write` adds to the sink as it
// goes, so that a long file is never held whole: through a temporary file
// renamed over the target once all of it is written, as every whole-file
// write. When `write` throws, the target stays as it was and the exception
// goes on.
void saveStreamed(const std::string& name, const std::function<void(LineSink&)>& write);
// Saves `count` lines, line i being `line(i)`, as saveLines does.
void saveLines(const std::string& name, std::size_t count, const std::function<std::string_view(std::size_t)>& line);
void appendLines(const std::string& name, const Lines& lines);

// Byte copy of `from` over `to`, replacing it. With keepModificationTime the
// copy gets the source's last-modification time.
void copy(const std::string& from, const std::string& to, bool keepModificationTime = false);

// Deletes a file.
void remove(const std::string& name);

// Folder part of a full file name, up to and including the last path
// separator; empty for a bare name.
std::string folderOf(std::string_view fullName);

// Working files live in the working directory under fixed names that are
// matched without regard to letter case: "oluz" is the file "Oluz". Returns
// the name to open: the existing file whose name differs at most in case,
// or `bare` itself when there is none.
std::string workingName(std::string_view bare);

}  // namespace tessarel::files
