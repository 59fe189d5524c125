// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/words.h"

#include <cstring>

namespace tessarel {

std::string_view trimView(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlankByte(text[begin])) ++begin;
  while (end > begin && isBlankByte(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlankByte(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isBlankByte(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string ReverseWords(std::string_view line) {
  std::string out;
  reverseWordsInto(line, out);
  return out;
}

void reverseWordsInto(std::string_view line, std::string& out) {
  // Words taken from the end of the line backwards, each written once,
  // into room for the whole line (the words and one blank between each two
  // never take more), cut to what was written at the end.
  out.resize(line.size());
  char* to = out.data();
  std::size_t end = line.size();
  while (end > 0) {
    while (end > 0 && isBlankByte(line[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && !isBlankByte(line[start - 1])) --start;
    if (start == end) break;
    if (to != out.data()) *to++ = ' ';
    std::memcpy(to, line.data() + start, end - start);
    to += end - start;
    end = start;
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

}  // namespace tessarel
