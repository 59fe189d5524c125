// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The one UTF-8 decoder: well-formed characters of 1 to 4 bytes, and every
// kind of ill-formed sequence taken one byte at a time as U+FFFD. The code
// points below are worked out by hand from the bit patterns.

#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"

namespace tessarel {
namespace {

struct Case {
  const char* what;
  std::string bytes;
  std::vector<char32_t> characters;  // as decoded, one per step
  bool valid;
};

const std::vector<Case> kCases = {
    {"ASCII", "A", {U'A'}, true},
    {"NUL itself is a character", std::string(1, '\0'), {0}, true},
    {"2 bytes: D0 96 = 10000 010110", "\xD0\x96", {0x0416}, true},
    {"3 bytes: E2 84 96 = 0010 000100 010110", "\xE2\x84\x96", {0x2116}, true},
    {"3 bytes, lowest: E0 A0 80", "\xE0\xA0\x80", {0x0800}, true},
    {"3 bytes below the surrogates: ED 9F BF", "\xED\x9F\xBF", {0xD7FF}, true},
    {"4 bytes: F0 9F 98 80", "\xF0\x9F\x98\x80", {0x1F600}, true},
    {"4 bytes, highest: F4 8F BF BF", "\xF4\x8F\xBF\xBF", {0x10FFFF}, true},
    {"overlong NUL in 2 bytes", "\xC0\x80", {0xFFFD, 0xFFFD}, false},
    {"overlong NUL in 3 bytes", "\xE0\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD}, false},
    {"overlong 3 bytes: E0 9F BF", "\xE0\x9F\xBF", {0xFFFD, 0xFFFD, 0xFFFD}, false},
    {"overlong NUL in 4 bytes", "\xF0\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, false},
    {"high surrogate D800", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}, false},
    {"low surrogate DFFF", "\xED\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD}, false},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, false},
    {"lead byte F5", "\xF5\x80", {0xFFFD, 0xFFFD}, false},
    {"lone continuation byte", "a\x80z", {U'a', 0xFFFD, U'z'}, false},
    {"2-byte sequence cut at the end", "a\xD0", {U'a', 0xFFFD}, false},
    {"3-byte sequence cut short by ASCII", "\xE2\x84z", {0xFFFD, 0xFFFD, U'z'}, false},
    {"4-byte sequence cut at the end", "\xF0\x9F\x98", {0xFFFD, 0xFFFD, 0xFFFD}, false},
};

TEST(Utf8, DecodesWellFormedCharactersAndReplacesEveryIllFormedByte) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<char32_t> decoded;
    std::string again;
    for (std::size_t at = 0; at < c.bytes.size();) {
      const utf8::Decoded d = utf8::decodeAt(c.bytes, at);
      ASSERT_GE(d.length, 1u);
      EXPECT_EQ(d.valid, d.character != utf8::kReplacement);
      decoded.push_back(d.character);
      if (d.valid) utf8::append(again, d.character);
      at += d.length;
    }
    EXPECT_EQ(decoded, c.characters);
    EXPECT_EQ(utf8::isValid(c.bytes), c.valid);
    // A well-formed text is encoded back to its own bytes.
    if (c.valid) {
      EXPECT_EQ(again, c.bytes);
    }
  }
}

TEST(Utf8, TheCodePageConverterFlagsWhatTheDecoderRefuses) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const cp1251::Encoded encoded = cp1251::fromUtf8(c.bytes);
    // One byte per decoded character; an ill-formed byte is a '?', never a NUL.
    ASSERT_EQ(encoded.bytes.size(), c.characters.size());
    for (std::size_t i = 0; i < c.characters.size(); ++i) {
      if (c.characters[i] == utf8::kReplacement) {
        EXPECT_EQ(encoded.bytes[i], '?');
      }
    }
    if (!c.valid) {
      EXPECT_TRUE(encoded.lossy);
    }
    EXPECT_EQ(encoded.bytes.find('\0') != std::string::npos, c.bytes.find('\0') != std::string::npos);
  }
}

}  // namespace
}  // namespace tessarel
