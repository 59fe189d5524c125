// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/source_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/byte_groups.h"
#include "base/messages.h"
#include "formats/words.h"

namespace tessarel {

MadeLines::MadeLines(std::initializer_list<SourceLine> lines) {
  for (const SourceLine& line : lines) push_back(line.text, line.number);
}

void MadeLines::reserve(std::size_t lines, std::size_t bytes) {
  texts_.reserve(lines, bytes);
  numbers_.reserve(numbers_.size() + lines);
}

SourceLines numberLines(const LineBlock& lines) {
  SourceLines numbered;
  numbered.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) numbered.push_back({lines[i], i + 1});
  return numbered;
}

files::Lines textsOf(const SourceLines& lines) {
  files::Lines texts;
  texts.reserve(lines.size());
  for (const auto& line : lines) texts.emplace_back(line.text);
  return texts;
}

files::Lines textsOf(const MadeLines& lines) { return files::Lines(lines.texts().begin(), lines.texts().end()); }

void saveTexts(const std::string& name, const SourceLines& lines) {
  files::saveLines(name, lines.size(), [&lines](std::size_t i) { return lines[i].text; });
}

void saveTexts(const std::string& name, const MadeLines& lines) { files::saveBlock(name, lines.texts()); }

SourceLines collapseBlankLines(SourceLines lines) {
  std::size_t end = lines.size();
  while (end > 0 && isBlankLine(lines[end - 1].text)) --end;
  // The lines kept move up over those dropped, in place.
  std::size_t kept = 0;
  bool afterBlank = false;
  for (std::size_t i = 0; i < end; ++i) {
    const bool blank = isBlankLine(lines[i].text);
    if (!(blank && afterBlank)) lines[kept++] = lines[i];
    afterBlank = blank;
  }
  lines.resize(kept);
  return lines;
}

std::size_t wordCount(std::string_view text) {
  // Eight bytes at a time: a byte's high bit in `words` says it is not
  // blank (above 32); a word starts at a byte that is not blank after one
  // that is, the byte before the first of a group being the last of the
  // group before.
  using bytes8::kHighBits, bytes8::kLow7Bits;
  constexpr std::uint64_t kAbove32 = 0x5F5F5F5F5F5F5F5Full;  // 0x21 + 0x5F = 0x80
  std::size_t count = 0;
  std::uint64_t lastInWord = 0;  // the high bit of the byte before the group
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t bytes = bytes8::load(text.data() + i);
    const std::uint64_t words = (((bytes & kLow7Bits) + kAbove32) | bytes) & kHighBits;
    const std::uint64_t before = (words << 8) | lastInWord;
    count += static_cast<std::size_t>(std::popcount(words & ~before));
    lastInWord = words >> 56;
  }
  bool inWord = lastInWord != 0;
  for (; i < text.size(); ++i) {
    const bool blank = isBlankByte(text[i]);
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

}  // namespace tessarel
