// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/codes_file.h"

#include <optional>
#include <unordered_map>

#include "base/files.h"
#include "map/linework/linework_messages.h"
#include "map/linework/text.h"

namespace tessarel::linework {
namespace {

std::optional<Control> controlOf(std::string_view upper) {
  struct Spelling {
    std::string_view russian, latin;
    Control control;
  };
  static constexpr Spelling kSpellings[] = {
      {"Н", "S", Control::Start},     {"К", "E", Control::End}, {"З", "C", Control::Close},
      {"П", "R", Control::Rectangle}, {"Д", "A", Control::Arc}, {"Б", "N", Control::NoLine},
  };
  for (const Spelling& s : kSpellings)
    if (upper == s.russian || upper == s.latin) return s.control;
  if (upper == "J") return Control::Join;
  return std::nullopt;
}

// Controls that say how the point enters its line: at most one of each group.
int groupOf(Control c) {
  switch (c) {
    case Control::Start:
    case Control::Rectangle:
    case Control::NoLine:
      return 0;  // what the point begins
    case Control::End:
    case Control::Close:
      return 1;  // what the point ends
    case Control::Arc:
      return 2;
    case Control::Join:
      return 3;
  }
  return 4;
}

// "ЗАБ.1" -> code "ЗАБ", number "1": the number is the digits after the
// last point, when there are any and a code stands before them.
void splitCode(std::string_view word, std::string& code, std::string& instance) {
  const std::size_t dot = word.rfind('.');
  if (dot != std::string_view::npos && dot > 0 && dot + 1 < word.size() &&
      word.substr(dot + 1).find_first_not_of("0123456789") == std::string_view::npos) {
    code = upperCase(word.substr(0, dot));
    instance = std::string(word.substr(dot + 1));
  } else {
    code = upperCase(word);
    instance.clear();
  }
}

}  // namespace

CodesFile readCodesFile(std::string_view bytes, std::string_view fileName) {
  CodesFile out;
  out.file = std::string(fileName);
  std::unordered_map<std::string, std::size_t> namedAt;  // name -> line
  const std::vector<std::string> lines = files::splitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t lineNo = i + 1;
    auto note = [&](std::string text) { out.notes.push_back({std::string(fileName), lineNo, std::move(text)}); };
    const std::string text = asUtf8(lines[i]);
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty() || words[0].starts_with('#')) continue;

    CodedLine coded;
    coded.line = lineNo;
    coded.name = std::string(words[0]);
    if (words.size() < 2) {
      note(msg::noCode(coded.name));
      continue;
    }
    splitCode(words[1], coded.code, coded.instance);
    if (characterCount(coded.code) > kMaxCodeCharacters) {
      note(msg::codeTooLong(words[1], kMaxCodeCharacters));
      continue;
    }
    if (const auto [at, fresh] = namedAt.emplace(coded.name, lineNo); !fresh) {
      note(msg::pointNamedTwice(coded.name, at->second));
      continue;
    }

    for (std::size_t w = 2; w < words.size(); ++w) {
      const std::optional<Control> control = controlOf(upperCase(words[w]));
      if (!control) {
        note(msg::unknownControl(words[w]));
        continue;
      }
      ControlWord cw{*control, std::string(words[w]), {}};
      if (*control == Control::Join) {
        if (w + 1 >= words.size()) {
          note(msg::joinWithoutName());
          continue;
        }
        cw.joinName = std::string(words[++w]);
      }
      bool clash = false;
      for (const ControlWord& before : coded.controls) {
        // "No line" takes no other control.
        const bool noLine = before.control == Control::NoLine || *control == Control::NoLine;
        if (groupOf(before.control) == groupOf(*control) || noLine) {
          note(msg::controlsClash(cw.word, before.word));
          clash = true;
          break;
        }
      }
      if (!clash) coded.controls.push_back(std::move(cw));
    }
    out.lines.push_back(std::move(coded));
  }
  return out;
}

}  // namespace tessarel::linework
