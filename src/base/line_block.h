// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Lines held as one block of bytes, one line after the other without their
// line ends, and a table of where each line ends: the lines of a pane, a
// listing, a report. Hundreds of thousands of lines are then one allocation
// and a small table, not a string apiece; a line is handed out as a view
// into the block.
//
// Lines are bytes, as in the file layer: made from a file's bytes, the lines
// split at CR LF, LF or CR, and a last line without a line end is kept;
// saved, every line ends with CR LF.
//
// A block can also stand for the lines of a file it has not read yet
// (ofFile): a listing or report that a pane shows is then read only when
// somebody looks at it, not held while the window that shows it is closed
// or while a job runs without a window.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel {

class LineBlock;
namespace cp1251 {
void toUtf8InPlace(LineBlock& lines);
}

class LineBlock {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const LineBlock* lines, std::size_t index) : lines_(lines), index_(index) {}
    std::string_view operator*() const { return (*lines_)[index_]; }
    std::string_view operator[](difference_type n) const { return (*lines_)[index_ + n]; }
    const_iterator& operator++() { ++index_; return *this; }
    const_iterator operator++(int) { const_iterator before = *this; ++index_; return before; }
    const_iterator& operator--() { --index_; return *this; }
    const_iterator operator--(int) { const_iterator before = *this; --index_; return before; }
    const_iterator& operator+=(difference_type n) { index_ += n; return *this; }
    const_iterator& operator-=(difference_type n) { index_ -= n; return *this; }
    friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
    friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
    friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

   private:
    const LineBlock* lines_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;
  using size_type = std::size_t;

  LineBlock() = default;
  LineBlock(std::initializer_list<std::string_view> lines);
  LineBlock(const std::vector<std::string>& lines);  // NOLINT: lines as the other layers hold them

  // The lines of a file's bytes (see above); takes the bytes over and closes
  // up the line ends in place, so no second copy is made.
  static LineBlock fromBytes(std::string bytes);
  // The lines of the file `name` as it stands now, recoded from
  // Windows-1251 to UTF-8 when asked, read when they are first looked at.
  // The file is held open: replaced or removed by name meanwhile, it still
  // gives the lines it had; cut short in place, what is left. FileError when
  // it cannot be opened.
  static LineBlock ofFile(const std::string& name, bool recodeFromCp1251);

  std::size_t size() const { return loaded().ends_.size(); }
  bool empty() const { return loaded().ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    loaded();
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }
  // std::out_of_range past the last line.
  std::string_view at(std::size_t i) const;
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void push_back(std::string_view line);
  void pop_back();
  void clear();
  // Room for `lines` more lines of `bytes` bytes in all.
  void reserve(std::size_t lines, std::size_t bytes);
  // Bytes of all lines together, line ends not counted.
  std::size_t bytes() const { return loaded().text_.size(); }

  friend bool operator==(const LineBlock& a, const LineBlock& b) {
    return a.loaded().ends_ == b.loaded().ends_ && a.text_ == b.text_;
  }
  friend bool operator==(const LineBlock& a, const std::vector<std::string>& b);
  // Recodes the lines from Windows-1251 to UTF-8 in place (cp1251.h).
  friend void cp1251::toUtf8InPlace(LineBlock& lines);

 private:
  struct OpenFile;
  // Reads the file the block stands for, if any; the block itself.
  const LineBlock& loaded() const {
    if (file_) [[unlikely]]
      load();
    return *this;
  }
  void load() const;

  // The lines are read on the first look, so a look may fill them in.
  mutable std::string text_;
  mutable std::vector<std::size_t> ends_;  // where line i ends in text_
  mutable std::shared_ptr<const OpenFile> file_;  // the file not read yet
};

}  // namespace tessarel
