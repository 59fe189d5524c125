// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/quote.h"

#include <vector>

#include "base/utf8.h"

namespace tessarel {
namespace {

constexpr std::string_view kEllipsis = "…";

std::string hexEscape(const char* prefix, unsigned value, int digits) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string escape = prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) escape += kHex[(value >> shift) & 0xF];
  return escape;
}

// The length of the valid UTF-8 sequence at the start of `text`, 0 if none.
std::size_t sequenceLength(std::string_view text) {
  const utf8::Decoded d = utf8::decodeAt(text, 0);
  return d.valid ? d.length : 0;
}

// What one character or stray byte looks like in a message.
struct Shown {
  std::string text;
  std::size_t characters;
};

// The characters of `text` as shown, from its start, until more than `most`
// characters are shown.
std::vector<Shown> shownCharacters(std::string_view text, std::size_t most) {
  std::vector<Shown> shown;
  std::size_t i = 0, characters = 0;
  while (i < text.size() && characters <= most) {
    const std::size_t length = sequenceLength(text.substr(i));
    const auto byte = static_cast<unsigned char>(text[i]);
    if (length == 0) {
      shown.push_back({hexEscape("\\x", byte, 2), 4});
      ++i;
      characters += 4;
      continue;
    }
    if (length == 1 && (byte < 0x20 || byte == 0x7F)) {
      switch (byte) {
        case 0:
          shown.push_back({"\\0", 2});
          break;
        case '\t':
          shown.push_back({"\\t", 2});
          break;
        case '\n':
          shown.push_back({"\\n", 2});
          break;
        case '\r':
          shown.push_back({"\\r", 2});
          break;
        default:
          shown.push_back({hexEscape("\\x", byte, 2), 4});
          break;
      }
    } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      shown.push_back({hexEscape("\\u", static_cast<unsigned char>(text[i + 1]), 4), 6});
    } else {
      shown.push_back({std::string(text.substr(i, length)), 1});
    }
    i += length;
    characters += shown.back().characters;
  }
  return shown;
}

std::string joined(std::vector<Shown>::const_iterator from, std::vector<Shown>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += it->text;
  return text;
}

// How many of `shown`, from the front, fit in `room` characters.
template <typename It>
std::size_t fitting(It from, It to, std::size_t room) {
  std::size_t count = 0, used = 0;
  for (It it = from; it != to && used + it->characters <= room; ++it, ++count) used += it->characters;
  return count;
}

}  // namespace

std::string quoted(std::string_view text, Cut cut) {
  const std::vector<Shown> head = shownCharacters(text, kQuotedCharacters);
  std::size_t total = 0;
  for (const Shown& s : head) total += s.characters;
  if (total <= kQuotedCharacters) return joined(head.begin(), head.end());

  // The ellipsis takes one of the characters.
  const std::size_t tailRoom = cut == Cut::End ? 0 : (kQuotedCharacters - 1) / 2;
  const std::size_t headCount = fitting(head.begin(), head.end(), kQuotedCharacters - 1 - tailRoom);
  std::string shown = joined(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(headCount));
  shown += kEllipsis;
  if (cut == Cut::End) return shown;

  // The end of the text, read from the start of a character far enough back
  // (a character is at most four bytes; an escape stands for one byte).
  std::size_t start = text.size() > 4 * tailRoom ? text.size() - 4 * tailRoom : 0;
  for (int back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++back)
    --start;
  const std::vector<Shown> end = shownCharacters(text.substr(start), text.size());
  const std::size_t tailCount = fitting(end.rbegin(), end.rend(), tailRoom);
  return shown + joined(end.end() - static_cast<std::ptrdiff_t>(tailCount), end.end());
}

}  // namespace tessarel
