// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/name_fields.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/messages.h"
#include "base/utf8.h"
#include "formats/fields.h"
#include "formats/words.h"

namespace tessarel::name_fields {
namespace {

// True when `text` is UTF-8 and the boundary before byte `at` falls inside
// one of its characters. Text that is not UTF-8 (Windows-1251) has a
// character per byte and is never cut inside one.
bool cutsInsideCharacter(std::string_view text, std::size_t at) {
  bool inside = false;
  for (std::size_t i = 0; i < text.size();) {
    const utf8::Decoded d = utf8::decodeAt(text, i);
    if (!d.valid) return false;
    const std::size_t length = d.length;
    if (i < at && at < i + length) inside = true;
    i += length;
  }
  return inside;
}

}  // namespace

void refuseMergedNames(const UserFile& file, const MadeLines& names) {
  // Only names longer than the field are cut. A name of at most 8 bytes that
  // equals another's cut is not compared: the field-file normaliser writes
  // its first station's name cut, and must take its own output again.
  std::unordered_map<std::string_view, SourceLine> byField;
  for (const SourceLine name : names) {
    if (name.text.size() <= kNameWidth) continue;
    if (cutsInsideCharacter(name.text, kNameWidth))
      throw ReadError(msg::nameCutInsideLetter(file.name(), name.number, name.text));
    const std::string_view field = trimView(firstBytes(name.text, kNameWidth));
    const auto [first, fresh] = byField.emplace(field, name);
    if (!fresh && first->second.text != name.text)
      throw ReadError(msg::namesCutEqual(file.name(), first->second.number, first->second.text, name.number,
                                         name.text, field));
  }
}

}  // namespace tessarel::name_fields
