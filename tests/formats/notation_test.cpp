// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The shared notation: angles, directions, display split, fixed fields,
// number tokens, entry numbers and word reversal.

#include "formats/notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "base/errors.h"
#include "formats/source_lines.h"

namespace tessarel {
namespace {

TEST(DmsToDegrees, ReadingsOfTheFieldFile) {
  EXPECT_EQ(DmsToDegrees(0, 0, 0), 0.0);
  EXPECT_NEAR(DmsToDegrees(89, 59, 55), 89.998611111111, 1e-11);
  EXPECT_NEAR(DmsToDegrees(90, 0, 16), 90.004444444444, 1e-11);
  // Evaluated as (s / 60 + m) / 60 + d, bit for bit.
  EXPECT_EQ(DmsToDegrees(102, 2, 6), (6.0 / 60 + 2) / 60 + 102);
}

struct DirectionCase {
  double x1, y1, x2, y2;
  double angle, distance;
  const char* dms;  // the angle as written in three fields of width 4
};

std::string dmsFields(double angle) {
  const Dms dms = DegreesToDms(angle);
  return Row().number(dms.degrees, 4, 0).number(dms.minutes, 4, 0).number(dms.seconds, 4, 0).str();
}

TEST(DirectionAngle, CasesOfTheSurvey) {
  const DirectionCase cases[] = {
      {593500.000, 2325500.000, 588240.000, 2254100.000, 265.78666, 71593.489, " 265  47  12"},
      {593816.320, 2325635.030, 593500.000, 2325500.000, 203.11656, 343.935, " 203   6  60"},
      {100, 200, 100, 200, 0, 0, "   0   0   0"},          // both differences zero
      {100, 200, 150, 200, 0, 50, "   0   0   0"},         // dY = 0, dX > 0
      {100, 200, 50, 200, 180, 50, " 180   0   0"},        // dY = 0, dX < 0
      {100, 200, 100, 230, 90, 30, "  90   0   0"},        // dX = 0, dY > 0
      {100, 200, 100, 170, 270, 30, " 270   0   0"},       // dX = 0, dY < 0
      {0, 0, 1, -1, 315, std::sqrt(2.0), " 315   0   0"},  // fourth quadrant: 360 added
      {0, 0, -1, -1, 225, std::sqrt(2.0), " 225   0   0"},
      {0, 0, -1, 1, 135, std::sqrt(2.0), " 135   0   0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dms);
    const Bearing b = DirectionAngle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(b.angleDeg, c.angle, 5e-6);
    EXPECT_GE(b.angleDeg, 0);
    EXPECT_LT(b.angleDeg, 360);
    EXPECT_EQ(fixedText(b.distanceM, 3), fixedText(c.distance, 3));
    EXPECT_EQ(dmsFields(b.angleDeg), c.dms);
  }
}

TEST(DegreesToDms, SignsZerosAndNoCarry) {
  // 89 59 55 minus 90 0 16: every part carries the sign, a zero part has none.
  EXPECT_EQ(dmsFields(DmsToDegrees(89, 59, 55) - DmsToDegrees(90, 0, 16)), "   0   0 -21");
  EXPECT_EQ(dmsFields(-12.03639), " -12  -2 -11");
  // 203 06 59.6: the seconds round to 60 without a carry into the minutes.
  EXPECT_EQ(dmsFields(203.11656), " 203   6  60");
  const Dms split = DegreesToDms(-0.005833);
  EXPECT_FALSE(std::signbit(split.degrees));
  EXPECT_FALSE(std::signbit(split.minutes));
  EXPECT_LT(split.seconds, 0);
}

// The split to whole seconds by integers gives the floating-point split's
// parts bit for bit: signs, unsigned zeros, carries at 59.5", halves, the
// largest angles it takes and those beyond (the floating-point way then).
TEST(DegreesToDms, WholeSecondsByIntegersAsInFloatingPoint) {
  const auto same = [](double angle) {
    const Dms fast = DegreesToDmsRounded(angle, 0), plain = DegreesToDmsRoundedInFloatingPoint(angle, 0);
    for (const auto& [a, b] : {std::pair{fast.degrees, plain.degrees}, std::pair{fast.minutes, plain.minutes},
                               std::pair{fast.seconds, plain.seconds}})
      if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b)) return false;
    return true;
  };
  const double cases[] = {0.0,
                          -0.0,
                          359.99999,
                          29.999999,
                          -12.03639,
                          203.11656,
                          59.5 / 3600,
                          -59.5 / 3600,
                          0.5 / 3600,
                          1.5 / 3600,
                          (0x1p53 - 1) / 3600,
                          0x1p53 / 3600,
                          1e300,
                          -1e300,
                          std::numeric_limits<double>::infinity(),
                          std::nan("")};
  for (const double angle : cases) EXPECT_TRUE(same(angle)) << angle;
  std::mt19937_64 random(20270106);
  std::uniform_real_distribution<double> angle(-720, 720), huge(-1e12, 1e12);
  std::uniform_int_distribution<int> seconds(-3600 * 360, 3600 * 360);
  for (int n = 0; n < 100000; ++n) {
    ASSERT_TRUE(same(angle(random))) << n;
    ASSERT_TRUE(same(huge(random))) << n;
    ASSERT_TRUE(same((2.0 * seconds(random) + 1) / 7200)) << n;  // a half second
  }
}

struct FixedCase {
  double value;
  std::size_t width;
  int decimals;
  const char* text;
};

TEST(FixedField, RoundingSignsAndWidths) {
  const FixedCase cases[] = {
      {59.5, 4, 0, "  60"},  // a half goes away from zero
      {-59.5, 4, 0, " -60"},
      {0.5, 0, 0, "1"},
      {2.5, 0, 0, "3"},         // not to even
      {0.0625, 0, 3, "0.063"},  // exact binary half: away from zero
      {-0.0625, 0, 3, "-0.063"},
      {1.0005, 0, 3, "1.000"},  // stored as 1.000499...: down
      {-0.4, 0, 0, "-0"},       // below zero keeps its minus
      {-0.0004, 0, 3, "-0.000"},
      {0.0, 6, 3, " 0.000"},   // zero has no sign
      {-0.0, 6, 3, "-0.000"},  // a minus zero read from "-0.000" writes back the same
      {1.6, 7, 3, "  1.600"},
      {89, 4, 0, "  89"},            // no point with 0 decimals
      {9.9995, 0, 3, "9.999"},       // stored below the half
      {999.9996, 7, 3, "1000.000"},  // wider than its field: written whole
      {1234567.89, 11, 3, "1234567.890"},
      {593463.2649999, 12, 3, "  593463.265"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(padLeft(fixedText(c.value, c.decimals), c.width), c.text);
  }
  EXPECT_THROW(fixedText(std::nan(""), 3), std::domain_error);
  EXPECT_THROW(fixedText(INFINITY, 3), std::domain_error);
}

TEST(FixedField, FilledNumberNeverTouchesTheFieldBefore) {
  // A value that fits keeps the layout byte for byte.
  EXPECT_EQ(Row().name("BazaJKT0").number(593500, 11, 3).number(2325500, 12, 3).number(215.7, 8, 3).str(),
            "BazaJKT0 593500.000 2325500.000 215.700");
  // A 7-digit X fills its field: one blank keeps it apart from the name.
  EXPECT_EQ(Row().name("   Helen").number(1234567.89, 11, 3).str(), "   Helen 1234567.890");
  EXPECT_EQ(Row().name("T1").number(6100000.5, 11, 3).number(10000000, 12, 3).number(1000, 8, 3).str(),
            "      T1 6100000.500 10000000.000 1000.000");
  // Right after a literal, or at the start of a row, there is nothing to keep apart.
  EXPECT_EQ(Row().literal("         A=").number(265, 3, 0).number(47, 3, 0).number(12, 3, 0).str(),
            "         A=265 47 12");
  EXPECT_EQ(Row().literal("Станций:").number(12345, 5, 0).str(), "Станций:12345");
  EXPECT_EQ(Row().number(100.5, 6, 3).str(), "100.500");
  // A minus that fills the field, a value for the exact method (past the
  // integer range) and a field wider than any listing's: the same rules.
  EXPECT_EQ(Row().name("P1").number(-1234.5, 9, 3).number(-0.0004, 7, 3).str(), "      P1 -1234.500 -0.000");
  EXPECT_EQ(Row().name("P1").number(1e13, 8, 1).str(), "      P1 10000000000000.0");
  EXPECT_EQ(Row().name("P1").number(-2.5, 120, 1).str(), "      P1" + std::string(116, ' ') + "-2.5");
  // Texts are right-aligned and never cut.
  EXPECT_EQ(Row().name("LongName9").str(), "LongName9");
  EXPECT_EQ(Row().text("", 0).text("ab", 0).str(), "ab");
}

// A row grows past the room it starts with, and a cleared row reused for a
// shorter line holds that line alone.
TEST(FixedField, ARowGrowsAndIsReused) {
  Row row;
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    const double value = (i % 2 ? -1 : 1) * (1234.5678 * i + 0.0005);
    row.number(value, 12, 3).literal(i % 7 ? "" : " | ").text("ab", 4);
    expected += padLeft(fixedText(value, 3), 12) + (i % 7 ? "" : " | ") + "  ab";
  }
  EXPECT_EQ(row.view(), expected);
  EXPECT_EQ(row.str(), expected);
  EXPECT_EQ(row.clear().name("P1").number(2.5, 6, 1).view(), "      P1   2.5");
  EXPECT_EQ(std::move(row).str(), "      P1   2.5");
}

TEST(NumberToken, AcceptsOnlyDecimalNumbersWithAPoint) {
  const struct {
    const char* token;
    std::optional<double> value;
  } cases[] = {
      {"1.620", 1.62},
      {"89", 89.0},
      {"-12", -12.0},
      {"+5", 5.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"00", 0.0},
      {"06", 6.0},
      {"1,5", std::nullopt},
      {"1.5a", std::nullopt},
      {"abc", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(parseNumberToken(c.token), c.value);
  }
}

// Plain decimals are read by a short path; it must give the very double the
// full reader gives (bit for bit, the sign of zero included), for every
// length of digits and decimals around where the short path stops.
TEST(NumberToken, PlainDecimalsReadAsTheFullReaderReadsThem) {
  std::mt19937_64 random(405);
  const auto fullReader = [](std::string token) {
    if (token.front() == '+') token.erase(0, 1);
    double value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    return value;
  };
  for (int n = 0; n < 400000; ++n) {
    const int whole = static_cast<int>(random() % 12), decimals = static_cast<int>(random() % 9);
    std::string token = random() % 4 == 0 ? "-" : random() % 8 == 0 ? "+" : "";
    for (int i = 0; i < whole; ++i) token += static_cast<char>('0' + random() % 10);
    if (decimals > 0 || whole == 0) token += '.';
    for (int i = 0; i < std::max(decimals, whole == 0 ? 1 : 0); ++i) token += static_cast<char>('0' + random() % 10);
    const std::optional<double> read = parseNumberToken(token);
    ASSERT_TRUE(read) << token;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(fullReader(token))) << token;
  }
  for (const char* token : {"-0", "-0.000", "999999999999999", "9999999999999999", "0.000000000000001",
                            "0.1234567890123456", "123456789012345.6", "593718.950", "-0.0000000000000001"}) {
    ASSERT_TRUE(parseNumberToken(token)) << token;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*parseNumberToken(token)), std::bit_cast<std::uint64_t>(fullReader(token)))
        << token;
  }
}

TEST(EntryNumber, LocaleSeparatorOrPoint) {
  EXPECT_EQ(parseEntryNumber("1,58", ','), 1.58);
  EXPECT_EQ(parseEntryNumber("1.58", ','), 1.58);
  EXPECT_EQ(parseEntryNumber("  -593500,125\t", ','), -593500.125);
  EXPECT_EQ(parseEntryNumber("1,58", '.'), std::nullopt);
  EXPECT_EQ(parseEntryNumber("1 234,5", ','), std::nullopt);
  EXPECT_EQ(parseEntryNumber("1,234.5", ','), std::nullopt);
  EXPECT_EQ(parseEntryNumber("", ','), std::nullopt);
  try {
    entryNumber("12q", ',');
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("\"12q\""), std::string::npos);
  }
}

// Words are counted eight bytes at a time: texts of every length, with
// blank bytes (tabs, control bytes) and bytes above 127 next to them,
// against a count byte by byte.
TEST(WordCount, CountsAsAByteByByteCount) {
  const auto byByte = [](std::string_view text) {
    std::size_t count = 0;
    bool inWord = false;
    for (char c : text) {
      const bool blank = static_cast<unsigned char>(c) <= 32;
      count += !blank && !inWord;
      inWord = !blank;
    }
    return count;
  };
  std::mt19937_64 random(1251);
  const char bytes[] = {' ', '\t', '\x01', '!', 'a', '\x7f', '\x80', '\xc0', '\xff', '\x20', '\x21'};
  for (int n = 0; n < 20000; ++n) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = bytes[random() % std::size(bytes)];
    ASSERT_EQ(wordCount(text), byByte(text)) << ::testing::PrintToString(text);
  }
  EXPECT_EQ(wordCount("HelenJKT   0  0  0   500.000   0.000  89 59 55"), 9u);
}

TEST(ReverseWords, ReversesBlankSeparatedWords) {
  EXPECT_EQ(ReverseWords("HelenJKT   0  0  0   500.000   0.000  89 59 55"),
            "55 59 89 0.000 500.000 0 0 0 HelenJKT");
  EXPECT_EQ(ReverseWords("   \t "), "");
  EXPECT_EQ(ReverseWords(""), "");
  EXPECT_EQ(ReverseWords("single"), "single");
  EXPECT_EQ(ReverseWords("\ta\t\tb  c "), "c b a");
  EXPECT_EQ(trim(" \t x y \r"), "x y");
  // A reused buffer holds the new line's words alone.
  std::string buffer = "a much longer line before";
  reverseWordsInto("x  y", buffer);
  EXPECT_EQ(buffer, "y x");
  reverseWordsInto(" \t", buffer);
  EXPECT_EQ(buffer, "");
}

TEST(TextReader, TokensRunOnOverLineEnds) {
  TextReader r("t.dat", "   Helen 588240.000\r\n 2254100.000\n325\rx\r\n");
  EXPECT_EQ(r.nameField(), "   Helen");
  EXPECT_EQ(r.number(), 588240.0);
  EXPECT_EQ(r.number(), 2254100.0);  // taken from the next line
  EXPECT_EQ(r.number(), 325.0);
  EXPECT_EQ(r.lineNumber(), 3u);
  EXPECT_EQ(r.restOfLine(), "");
  EXPECT_EQ(r.nameField(), "x");
  r.nextLine();
  EXPECT_TRUE(r.eof());
}

// Plain decimals are read as their end is found; any other token (an
// exponent, more than 15 digits) by the full reader; both stop at any blank
// byte, a tab or a control byte as well as a space.
TEST(TextReader, EveryKindOfTokenEndsAtABlankByte) {
  TextReader r("t.dat", "1e2\t-0.5\x01+7 1234567890123456789 .25\r\n");
  EXPECT_EQ(r.number(), 100.0);
  EXPECT_EQ(r.number(), -0.5);
  EXPECT_EQ(r.number(), 7.0);
  EXPECT_EQ(r.number(), 1234567890123456789.0);
  EXPECT_EQ(r.number(), 0.25);
  EXPECT_EQ(r.restOfLine(), "");
  EXPECT_TRUE(r.eof());
}

TEST(TextReader, ErrorsNameTokenFileAndLine) {
  TextReader r("ob.cat", "a 1\r\nb 1,5\r\n");
  r.nameField(2);
  EXPECT_EQ(r.number(), 1.0);
  r.nextLine();
  r.nameField(2);
  try {
    r.number();
    FAIL() << "no error";
  } catch (const ReadError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("\"1,5\""), std::string::npos) << text;
    EXPECT_NE(text.find("ob.cat"), std::string::npos) << text;
    EXPECT_NE(text.find("строка 2"), std::string::npos) << text;
  }
  TextReader end("x", "1 \r\n");
  end.number();
  EXPECT_THROW(end.number(), ReadError);
}

TEST(TextReader, AMovedReaderAndAReaderOverALineReadTheirText) {
  // A short text lives inside its string: the moved reader must read its
  // own, not what takes the place of the reader it was moved from.
  std::optional<TextReader> first(std::in_place, "f", "1 2");
  EXPECT_EQ(first->number(), 1.0);
  TextReader moved = std::move(*first);
  first.emplace("g", "8 9");
  EXPECT_EQ(moved.number(), 2.0);
  EXPECT_EQ(moved.fileName(), "f");
  // A line of a file read in place reports that file and its line.
  const std::string name = "user.txt", line = "3 x";
  TextReader over = TextReader::over(name, line, 7);
  EXPECT_EQ(over.number(), 3.0);
  try {
    over.number();
    FAIL() << "no error";
  } catch (const ReadError& e) {
    EXPECT_NE(std::string(e.what()).find("\"x\" не является числом (файл \"user.txt\", строка 7)"),
              std::string::npos)
        << e.what();
  }
}

TEST(TextReader, NameFieldStopsAtTheLineEnd) {
  TextReader r("t", "BazaJKT0123\r\nab\r\n\r\n");
  EXPECT_EQ(r.nameField(), "BazaJKT0");
  EXPECT_EQ(r.restOfLine(), "123");
  EXPECT_EQ(r.nameField(), "ab");
  r.nextLine();
  EXPECT_EQ(r.nameField(), "");
  r.nextLine();
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.nameField(), "");
}

}  // namespace
}  // namespace tessarel
