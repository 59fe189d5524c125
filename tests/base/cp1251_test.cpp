// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Windows-1251 both ways, checked against the C library's converter.

#include "base/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

namespace tessarel {
namespace {

std::string iconvToUtf8(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  std::string in = bytes;
  std::string out(in.size() * 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return "";
  out.resize(out.size() - outLeft);
  return out;
}

TEST(Cp1251, EveryDefinedByteAgreesWithIconvAndRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;  // undefined in the code page
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = cp1251::toUtf8(byte);
    const std::string reference = iconvToUtf8(byte);
    if (!reference.empty()) {
      EXPECT_EQ(utf8, reference);
    }
    const auto back = cp1251::fromUtf8(utf8);
    EXPECT_EQ(back.bytes, byte);
    EXPECT_FALSE(back.lossy);
  }
}

TEST(Cp1251, CharactersTheCodePageLacksBecomeOneQuestionMark) {
  const auto statement = cp1251::fromUtf8("Станций:    4");
  EXPECT_EQ(statement.bytes, "\xD1\xF2\xE0\xED\xF6\xE8\xE9:    4");
  EXPECT_FALSE(statement.lossy);
  const auto lossy = cp1251::fromUtf8("A\xE4\xB8\xAD\xC3\xBC-\xFF.");  // CJK, u-umlaut, a stray byte
  EXPECT_EQ(lossy.bytes, std::string("A?") + "?-?.");
  EXPECT_TRUE(lossy.lossy);
  EXPECT_EQ(cp1251::toUtf8("\x98"), "?");
  EXPECT_EQ(cp1251::fromUtf8("№ Ёё").bytes, "\xB9 \xA8\xB8");
}

TEST(Cp1251, ABlockRecodedInPlaceHoldsEachLineAsRecodedAlone) {
  // Every byte once, in lines of different lengths (an empty one, one that
  // is ASCII only, the undefined byte), so that each line end has to move by
  // what the lines before it grew.
  std::vector<std::string> lines = {"", "plain ASCII", "\xD1\xF2\xE0\xED\xF6\xE8\xE9:    4", "\x98", ""};
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  for (std::size_t i = 0; i < all.size(); i += 37) lines.push_back(all.substr(i, 37));
  for (const std::vector<std::string>& input : {lines, std::vector<std::string>{"ascii", ""}, std::vector<std::string>{}}) {
    LineBlock block(input);
    cp1251::toUtf8InPlace(block);
    ASSERT_EQ(block.size(), input.size());
    for (std::size_t i = 0; i < input.size(); ++i) EXPECT_EQ(block[i], cp1251::toUtf8(input[i])) << i;
  }
}

}  // namespace
}  // namespace tessarel
