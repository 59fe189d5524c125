// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Reads a text file the way the formats are defined: numbers as tokens that
// may run on over line ends, name fields of at most 8 bytes, the rest of a
// line as text. A token that is not a number is a ReadError whose text shows
// the token, the file and the line.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tessarel {

class TextReader {
 public:
  // `fileName` is only used in error texts. `firstLine` is the number the
  // first line of `bytes` has in that file (for a line read on its own).
  // The reader and its copies hold the text and the name.
  TextReader(std::string fileName, std::string bytes, std::size_t firstLine = 1);
  // Reads the whole file (FileError when it cannot be opened).
  static TextReader open(const std::string& fileName);
  // A reader of text held elsewhere, such as a line of a file loaded once:
  // `fileName` and `bytes` must outlive the reader. Copies nothing.
  static TextReader over(std::string_view fileName, std::string_view bytes, std::size_t firstLine);

  // Bytes of the whole text.
  std::size_t size() const { return bytes_.size(); }
  // No byte left.
  bool eof() const { return pos_ >= bytes_.size(); }
  // At a line end or at the end of the file.
  bool eoln() const;

  // The next number: blanks, tabs and line ends before it are skipped, the
  // token ends at the next blank byte. ReadError for a token that is not a
  // number and for the end of the file.
  double number();
  // At most `width` bytes of the current line; stops early at its end (an
  // empty line gives an empty field). Stays on the line.
  std::string nameField(std::size_t width = 8);
  // The rest of the current line, without its line end; moves to the next
  // line. A view into the reader's text.
  std::string_view restOfLine();
  // Skips the rest of the current line and its line end.
  void nextLine() { restOfLine(); }

  // 1-based number of the line the reader stands on.
  std::size_t lineNumber() const { return line_; }
  std::string_view fileName() const { return fileName_; }

 private:
  struct Owned {
    std::string fileName;
    std::string bytes;
  };
  struct Viewing {};
  TextReader(Viewing, std::string_view fileName, std::string_view bytes, std::size_t firstLine)
      : fileName_(fileName), bytes_(bytes), line_(firstLine) {}
  void skipLineEnd();

  // The text a reader made from owned text holds; shared by its copies, and
  // never moved, so that the views below stay valid.
  std::shared_ptr<const Owned> owned_;
  std::string_view fileName_;
  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

}  // namespace tessarel
