// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Lines on their way through the passes of a normaliser, and the user's file
// they came from. Every line keeps the number of its line in the user's file,
// so that a row the normaliser cannot take is reported where the user can
// open the file and mend it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/errors.h"
#include "app/files.h"
#include "formats/text_reader.h"

namespace tessarel {

struct SourceLine {
  std::string text;
  std::size_t number = 0;  // 1-based line of the user's file
};
using SourceLines = std::vector<SourceLine>;

// The lines numbered 1, 2, ... as the loader counts them (CR LF, LF and CR
// each end a line).
SourceLines numberLines(const files::Lines& lines);
// The texts alone, as a working file holds them.
files::Lines textsOf(const SourceLines& lines);

// Drops the blank lines at the end and keeps only the first line of every
// run of blank lines; the lines kept are unchanged. Used by the field-file
// and task-file normalisers before they read a file.
SourceLines collapseBlankLines(const SourceLines& lines);

// The number of words (runs of bytes above the blank) of a line.
std::size_t wordCount(std::string_view text);

// The user's file a command reads: its name as picked, and its lines as they
// stood when the command read it.
class UserFile {
 public:
  UserFile(std::string name, files::Lines lines) : name_(std::move(name)), lines_(std::move(lines)) {}

  const std::string& name() const { return name_; }
  const files::Lines& lines() const { return lines_; }

  // A line whose shape does not fit its place: names the file and the line,
  // shows the line and says what was expected there.
  ReadError wrongLine(std::size_t number, std::string_view expected) const;
  // The file ends while `expected` is still to come.
  ReadError endsEarly(std::string_view expected) const;
  // Reads the numbers of one line; a token that is not a number is a
  // ReadError naming the token, this file and the line.
  TextReader reader(const SourceLine& line) const { return TextReader(name_, line.text, line.number); }

 private:
  std::string name_;
  files::Lines lines_;
};

// lines[index] of lines read from `file`, or the ReadError of a file that
// ends while `expected` is still to come.
const SourceLine& lineOrEnd(const SourceLines& lines, std::size_t index, const UserFile& file,
                            std::string_view expected);

}  // namespace tessarel
