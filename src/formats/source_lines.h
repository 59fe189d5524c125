// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Lines on their way through the passes of a normaliser, and the user's file
// they came from. Every line keeps the number of its line in the user's file,
// so that a row the normaliser cannot take is reported where the user can
// open the file and mend it.
//
// The user's file is loaded once into one block of lines. A pass that only
// numbers, drops or trims lines hands on views into that block
// (SourceLines); a pass that makes new text writes it into a block of its
// own (MadeLines), and its lines are views into that.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/line_block.h"
#include "formats/text_reader.h"

namespace tessarel {

// A line and its number in the user's file. The text is a view: into the
// user's file or into the lines of the pass that made it, which must
// outlive it.
struct SourceLine {
  std::string_view text;
  std::size_t number = 0;  // 1-based line of the user's file
};
using SourceLines = std::vector<SourceLine>;

// The room a layout pass leaves in its block after its own lines, for the
// empty line and the count lines that its normaliser's pane shows after
// them: so that adding them does not move the whole block.
inline constexpr std::size_t kCountLinesRoom = 4;
inline constexpr std::size_t kCountBytesRoom = 160;

// Lines a pass has made anew, each with the number of the user's line it
// came from: the texts in one block. A line is handed out as a view into the
// block, valid while the lines are neither changed nor moved.
class MadeLines {
 public:
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = SourceLine;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SourceLine;

    const_iterator() = default;
    const_iterator(const MadeLines* lines, std::size_t index) : lines_(lines), index_(index) {}
    SourceLine operator*() const { return (*lines_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

   private:
    const MadeLines* lines_ = nullptr;
    std::size_t index_ = 0;
  };

  MadeLines() = default;
  MadeLines(std::initializer_list<SourceLine> lines);

  void push_back(std::string_view text, std::size_t number) {
    texts_.push_back(text);
    numbers_.push_back(number);
  }
  // Room for `lines` more lines of `bytes` bytes in all.
  void reserve(std::size_t lines, std::size_t bytes);

  std::size_t size() const { return numbers_.size(); }
  bool empty() const { return numbers_.empty(); }
  SourceLine operator[](std::size_t i) const { return {texts_[i], numbers_[i]}; }
  SourceLine front() const { return (*this)[0]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // The texts alone, as a working file holds them.
  const LineBlock& texts() const { return texts_; }

 private:
  LineBlock texts_;
  std::vector<std::size_t> numbers_;
};

// The lines numbered 1, 2, ... as the loader counts them (CR LF, LF and CR
// each end a line): views into `lines`, which must outlive them.
SourceLines numberLines(const LineBlock& lines);
SourceLines numberLines(const LineBlock&& lines) = delete;  // the views would outlive a temporary
// The texts alone, copied, as a working file holds them.
files::Lines textsOf(const SourceLines& lines);
files::Lines textsOf(const MadeLines& lines);
// Saves the texts of `lines` as a working file (files::saveLines).
void saveTexts(const std::string& name, const SourceLines& lines);
void saveTexts(const std::string& name, const MadeLines& lines);

// Drops the blank lines at the end and keeps only the first line of every
// run of blank lines; the lines kept are unchanged. Used by the field-file
// and task-file normalisers before they read a file.
SourceLines collapseBlankLines(SourceLines lines);

// The number of words (runs of bytes above the blank) of a line.
std::size_t wordCount(std::string_view text);

// The user's file a command reads: its name as picked, and its lines as they
// stood when the command read it. The lines of the passes are views into
// its lines, valid while it is neither changed nor moved.
class UserFile {
 public:
  UserFile(std::string name, LineBlock lines) : name_(std::move(name)), lines_(std::move(lines)) {}

  const std::string& name() const { return name_; }
  const LineBlock& lines() const { return lines_; }

  // A line whose shape does not fit its place: names the file and the line,
  // shows the line and says what was expected there.
  ReadError wrongLine(std::size_t number, std::string_view expected) const;
  // The file ends while `expected` is still to come.
  ReadError endsEarly(std::string_view expected) const;
  // Reads the numbers of one line in place; a token that is not a number is
  // a ReadError naming the token, this file and the line. The reader must
  // not outlive this file nor the line's text.
  TextReader reader(const SourceLine& line) const { return TextReader::over(name_, line.text, line.number); }

 private:
  std::string name_;
  LineBlock lines_;
};

// lines[index] of lines read from `file`, or the ReadError of a file that
// ends while `expected` is still to come.
template <typename Lines>
SourceLine lineOrEnd(const Lines& lines, std::size_t index, const UserFile& file, std::string_view expected) {
  if (index >= lines.size()) throw file.endsEarly(expected);
  return lines[index];
}

}  // namespace tessarel
