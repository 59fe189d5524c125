// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/errors.h"
#include "app/messages.h"
#include "formats/words.h"

namespace tessarel {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the token's shape; std::from_chars alone would also take "inf",
// "nan" and hexadecimal forms.
bool hasNumberShape(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == t.size();
}

}  // namespace

std::optional<double> parseNumberToken(std::string_view token) {
  if (!hasNumberShape(token)) return std::nullopt;
  if (token.front() == '+') token.remove_prefix(1);
  double value = 0;
  auto result = std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != token.data() + token.size()) return std::nullopt;
  return value;
}

bool isTooLargeNumber(std::string_view token) {
  if (!hasNumberShape(token)) return false;
  double value = 0;
  auto result = std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
  if (result.ec != std::errc::result_out_of_range) return false;
  // Out of range either way: far too large, or so small it underflows.
  const std::string text(token);
  return std::isinf(std::strtod(text.c_str(), nullptr));
}

std::optional<double> parseEntryNumber(std::string_view text, char localeDecimalSeparator) {
  std::string number(trimView(text));
  if (localeDecimalSeparator != '.') {
    for (char& c : number)
      if (c == localeDecimalSeparator) c = '.';
  }
  return parseNumberToken(number);
}

double entryNumber(std::string_view text, char localeDecimalSeparator) {
  auto value = parseEntryNumber(text, localeDecimalSeparator);
  if (!value) {
    std::string number(trimView(text));
    for (char& c : number)
      if (c == localeDecimalSeparator) c = '.';
    throw ConversionError(isTooLargeNumber(number) ? msg::valueTooLarge(text) : msg::notAValue(text));
  }
  return *value;
}

}  // namespace tessarel
