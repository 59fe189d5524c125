// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/errors.h"
#include "base/messages.h"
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

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

// A plain decimal (sign, digits, at most one point, no exponent) of at most
// 15 digits: its digits as an integer (below 10^15, so exact in a double)
// divided by the power of ten of its decimals (exact up to 10^22) is one
// correctly rounded division, the same double the full reader gives, in a
// fraction of its time.
std::optional<PlainNumber> plainDecimalPrefix(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '+' || *p == '-')) ++p;
  // The digits before and after the point, each in a loop of its own; a
  // token of more than 15 digits is counted whole and then refused (its
  // digits wrap round harmlessly in the meantime).
  std::uint64_t digits = 0;
  const char* const wholeStart = p;
  for (; p != end && isDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  const auto whole = static_cast<std::size_t>(p - wholeStart);
  std::size_t decimals = 0;
  if (p != end && *p == '.') {
    const char* const fractionStart = ++p;
    for (; p != end && isDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    decimals = static_cast<std::size_t>(p - fractionStart);
  }
  if (p != end && !isBlankByte(*p)) return std::nullopt;
  if (whole + decimals == 0 || whole + decimals > 15) return std::nullopt;
  const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
  return PlainNumber{negative ? -value : value, static_cast<std::size_t>(p - text.data())};
}

namespace {

// A whole token that is a plain decimal (see plainDecimalPrefix).
std::optional<double> plainDecimal(std::string_view t) {
  const std::optional<PlainNumber> plain = plainDecimalPrefix(t);
  if (!plain || plain->length != t.size()) return std::nullopt;
  return plain->value;
}

}  // namespace

std::optional<double> parseNumberToken(std::string_view token) {
  if (const std::optional<double> plain = plainDecimal(token)) return plain;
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
