// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/task_editing.h"

#include "base/messages.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "formats/words.h"

namespace tessarel::task_editing {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

ReadError notInLayout(const UserFile& file, std::size_t index) {
  const auto& lines = file.lines();
  return ReadError(msg::taskFileNotInLayout(file.name(), index + 1, trimView(lines[index])));
}

bool restIsBlank(const LineBlock& lines, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (!isBlankLine(lines[i])) return false;
  return true;
}

}  // namespace

std::string markLine(std::string_view mark) { return Row().name(mark).literal("    0 0 0").str(); }

std::string stationLine(std::string_view name, double instrumentHeightM, std::string_view zeroPlace) {
  return Row().name(name).number(instrumentHeightM, 10, 3).text(zeroPlace, 10).str();
}

std::optional<std::string> zeroPlaceText(std::string_view masked) {
  if (masked.size() != 8) return std::nullopt;
  std::string text;
  for (std::size_t start : {0, 3, 6}) {
    if (!isDigit(masked[start]) || !isDigit(masked[start + 1])) return std::nullopt;
    if (!text.empty()) text += ' ';
    text += masked.substr(start, 2);
  }
  return text;
}

bool isReflectorText(std::string_view text) {
  const auto words = splitWords(text);
  if (words.size() != 9) return false;
  for (std::size_t i = 1; i < words.size(); ++i)
    if (!parseNumberToken(words[i])) return false;
  return true;
}

SourceLines withoutTasksOf(const UserFile& file, std::string_view key) {
  const SourceLines lines = numberLines(file.lines());
  SourceLines kept;
  std::size_t i = 0;
  while (i < lines.size() && !restIsBlank(file.lines(), i)) {
    for (std::size_t j = i; j < i + 3; ++j) {
      if (j >= lines.size()) throw notInLayout(file, i);
      if (isBlankLine(lines[j].text)) throw notInLayout(file, j);
    }
    const bool keep = trim(firstBytes(lines[i + 2].text, kNameWidth)) != key;
    if (keep) kept.insert(kept.end(), lines.begin() + i, lines.begin() + i + 3);
    i += 3;
    if (i < lines.size()) {
      if (!isBlankLine(lines[i].text)) throw notInLayout(file, i);
      ++i;
    }
    if (i < lines.size() && keep) kept.push_back({"", i});
  }
  return kept;
}

}  // namespace tessarel::task_editing
