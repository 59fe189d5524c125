// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/source_lines.h"

#include "app/messages.h"
#include "formats/words.h"

namespace tessarel {

SourceLines numberLines(const files::Lines& lines) {
  SourceLines numbered;
  numbered.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) numbered.push_back({lines[i], i + 1});
  return numbered;
}

files::Lines textsOf(const SourceLines& lines) {
  files::Lines texts;
  texts.reserve(lines.size());
  for (const auto& line : lines) texts.push_back(line.text);
  return texts;
}

SourceLines collapseBlankLines(const SourceLines& lines) {
  std::size_t kept = lines.size();
  while (kept > 0 && isBlankLine(lines[kept - 1].text)) --kept;
  SourceLines collapsed;
  bool afterBlank = false;
  for (std::size_t i = 0; i < kept; ++i) {
    const bool blank = isBlankLine(lines[i].text);
    if (!(blank && afterBlank)) collapsed.push_back(lines[i]);
    afterBlank = blank;
  }
  return collapsed;
}

std::size_t wordCount(std::string_view text) {
  std::size_t count = 0;
  bool inWord = false;
  for (char c : text) {
    const bool blank = isBlankByte(c);
    if (!blank && !inWord) ++count;
    inWord = !blank;
  }
  return count;
}

ReadError UserFile::wrongLine(std::size_t number, std::string_view expected) const {
  const std::string_view text = number >= 1 && number <= lines_.size() ? lines_[number - 1] : std::string_view();
  return ReadError(msg::wrongLine(name_, number, trimView(text), expected));
}

ReadError UserFile::endsEarly(std::string_view expected) const {
  return ReadError(msg::fileEndsEarly(name_, lines_.size(), expected));
}

const SourceLine& lineOrEnd(const SourceLines& lines, std::size_t index, const UserFile& file,
                            std::string_view expected) {
  if (index >= lines.size()) throw file.endsEarly(expected);
  return lines[index];
}

}  // namespace tessarel
