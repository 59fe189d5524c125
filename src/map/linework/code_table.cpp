// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/code_table.h"

#include <optional>

#include "base/files.h"
#include "map/linework/codes_file.h"
#include "map/linework/linework_messages.h"
#include "map/linework/text.h"

namespace tessarel::linework {
namespace {

std::optional<CodeKind> kindOf(std::string_view upper) {
  if (upper == "ТОЧКА") return CodeKind::Point;
  if (upper == "ЛИНИЯ") return CodeKind::Line;
  if (upper == "КОНТУР") return CodeKind::Contour;
  return std::nullopt;
}

std::optional<bool> flagOf(std::string_view upper) {
  if (upper == "+" || upper == "ДА") return true;
  if (upper == "-" || upper == "НЕТ") return false;
  return std::nullopt;
}

}  // namespace

const CodeEntry* CodeTable::find(std::string_view code) const {
  const std::string upper = upperCase(code);
  for (const CodeEntry& e : entries)
    if (e.code == upper) return &e;
  return nullptr;
}

CodeTable readCodeTable(std::string_view bytes, std::string_view fileName) {
  CodeTable table;
  const std::vector<std::string> lines = files::splitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t lineNo = i + 1;
    auto note = [&](std::string text) { table.notes.push_back({std::string(fileName), lineNo, std::move(text)}); };
    const std::string text = asUtf8(lines[i]);
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (words.size() < 3) {
      note(msg::tableShortLine());
      continue;
    }
    CodeEntry e;
    e.line = lineNo;
    e.code = upperCase(words[0]);
    if (characterCount(e.code) > kMaxCodeCharacters) {
      note(msg::codeTooLong(words[0], kMaxCodeCharacters));
      continue;
    }
    const std::optional<CodeKind> kind = kindOf(upperCase(words[1]));
    if (!kind) {
      note(msg::unknownKind(words[1]));
      continue;
    }
    e.kind = *kind;
    e.layer = std::string(words[2]);

    // The flags, when the fourth word is one; then the fifth must be one too,
    // and a sixth that is one is BOUNDARY.
    std::size_t next = 3;
    if (words.size() > 3 && flagOf(upperCase(words[3]))) {
      const std::optional<bool> breakline = words.size() > 4 ? flagOf(upperCase(words[4])) : std::nullopt;
      if (!breakline) {
        note(msg::badFlag(words.size() > 4 ? words[4] : std::string_view()));
        continue;
      }
      e.ground = *flagOf(upperCase(words[3]));
      e.breakline = *breakline;
      next = 5;
      if (words.size() > 5) {
        if (const std::optional<bool> boundary = flagOf(upperCase(words[5]))) {
          e.boundary = *boundary;
          next = 6;
        }
      }
    }
    if (next < words.size()) e.sign = std::string(words[next++]);
    if (next < words.size()) note(msg::extraWords(words[next]));

    if (const CodeEntry* before = table.find(e.code)) {
      note(msg::codeTwice(words[0], before->line));
      continue;
    }
    table.entries.push_back(std::move(e));
  }
  return table;
}

}  // namespace tessarel::linework
