// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/text.h"

#include "base/cp1251.h"
#include "base/utf8.h"

namespace tessarel::linework {

std::string asUtf8(std::string_view bytes) {
  if (utf8::isValid(bytes)) return std::string(bytes);
  return cp1251::toUtf8(bytes);
}

std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::string upperCase(std::string_view utf8Text) {
  std::string out;
  out.reserve(utf8Text.size());
  for (std::size_t at = 0; at < utf8Text.size();) {
    const utf8::Decoded d = utf8::decodeAt(utf8Text, at);
    char32_t c = d.character;
    if (!d.valid) {
      out.push_back(utf8Text[at]);
      at += 1;
      continue;
    }
    if (c >= U'a' && c <= U'z')
      c -= 0x20;
    else if (c >= U'а' && c <= U'я')
      c -= 0x20;
    else if (c == U'ё')
      c = U'Ё';
    utf8::append(out, c);
    at += d.length;
  }
  return out;
}

std::size_t characterCount(std::string_view utf8Text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8Text.size(); at += utf8::decodeAt(utf8Text, at).length) ++count;
  return count;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace tessarel::linework
