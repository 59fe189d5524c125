// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The fast path of fixed-field numbers against an independent rounding of the
// exact decimal expansion, on millions of values, most of them near a half.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <random>
#include <string>

#include "formats/fields.h"

namespace tessarel {
namespace {

// Rounds the exact decimal expansion of |value| (every double at or above
// 2^-60 has at most 60 binary, so at most 60 decimal, places) half away from
// zero, by hand on its digits.
std::string referenceText(double value, int decimals) {
  char buffer[512];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 80).ptr;
  std::string exact(buffer, end);
  const std::size_t point = exact.find('.');
  std::string kept = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  const std::size_t wholeDigits = kept.size() - static_cast<std::size_t>(decimals);
  std::string text = kept.substr(0, wholeDigits);
  if (decimals > 0) text += "." + kept.substr(wholeDigits);
  return std::signbit(value) ? "-" + text : text;
}

TEST(FixedText, FastPathAgreesWithTheExactDecimalExpansion) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> decimalsOf(0, 9);
  std::uniform_real_distribution<double> exponent(-6, 13);
  std::uniform_int_distribution<int> nudge(-3, 3);
  std::uniform_int_distribution<std::int64_t> units(0, 999999999999);
  int mismatches = 0;
  for (int i = 0; i < 2'000'000 && mismatches < 10; ++i) {
    const int decimals = decimalsOf(random);
    double value;
    if (i % 2 == 0) {
      // Any value of a field's range, either sign.
      value = std::pow(10.0, exponent(random));
    } else {
      // A few units in the last place from a half of the last decimal.
      const double scale = std::pow(10.0, decimals);
      value = (static_cast<double>(units(random) % static_cast<std::int64_t>(1e12 / scale + 1)) + 0.5) / scale;
      for (int steps = nudge(random); steps != 0; steps += steps > 0 ? -1 : 1)
        value = std::nextafter(value, steps > 0 ? INFINITY : 0.0);
    }
    if (i % 3 == 0) value = -value;
    const std::string expected = referenceText(value, decimals);
    // A row's field is written by its own path, its length worked out first.
    const std::string inRow(Row().number(value, 0, decimals).view());
    if (fixedText(value, decimals) != expected || fixedTextExact(value, decimals) != expected || inRow != expected) {
      ++mismatches;
      ADD_FAILURE() << value << " to " << decimals << ": " << fixedText(value, decimals) << " / "
                    << fixedTextExact(value, decimals) << " / " << inRow << ", expected " << expected;
    }
  }
  // Exact halves and zeros, where only the rounding rule decides.
  for (const auto& [value, decimals] : {std::pair{0.0625, 3}, {2.5, 0}, {0.125, 2}, {1.0005, 3}, {-0.0, 3},
                                        {0.0, 0}, {-0.0004, 3}, {999999.9995, 3}, {0.5, 0}})
  {
    EXPECT_EQ(fixedText(value, decimals), referenceText(value, decimals)) << value;
    EXPECT_EQ(Row().number(value, 0, decimals).view(), referenceText(value, decimals)) << value;
  }
}

// What a file gives back where a value was written: found without the text
// where the rounding is clear-cut, it must be the very double the text reads
// as (bit for bit, the sign of zero included), near halves and far from them.
TEST(FixedText, AValueAsWrittenIsTheTextReadBack) {
  std::mt19937_64 random(405);
  std::uniform_int_distribution<int> decimalsOf(0, 9);
  std::uniform_real_distribution<double> exponent(-6, 13);
  std::uniform_int_distribution<std::int64_t> units(0, 999999999999);
  for (int i = 0; i < 1'000'000; ++i) {
    const int decimals = decimalsOf(random);
    const double scale = std::pow(10.0, decimals);
    double value = i % 2 == 0 ? std::pow(10.0, exponent(random))
                              : (static_cast<double>(units(random) % static_cast<std::int64_t>(1e12 / scale + 1)) +
                                 0.5) / scale;
    if (i % 4 == 1) value = std::nextafter(value, INFINITY);
    if (i % 3 == 0) value = -value;
    const std::string text = fixedText(value, decimals);
    double read = 0;
    const char* begin = text.data() + (text.front() == '-' ? 1 : 0);
    std::from_chars(begin, text.data() + text.size(), read);
    if (text.front() == '-') read = -read;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(asWritten(value, decimals)), std::bit_cast<std::uint64_t>(read))
        << value << " to " << decimals << ": " << text;
  }
  EXPECT_TRUE(std::signbit(asWritten(-0.0001, 3)));
  EXPECT_EQ(asWritten(593718.9504999, 3), 593718.95);
}

}  // namespace
}  // namespace tessarel
