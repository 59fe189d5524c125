// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Angles as the control report writes them: whole degrees right-aligned in
// their field, then minutes and seconds as two digits each, rounded to the
// whole second with carry ("203 07 00", never "203 6 60" as the listings'
// uncarried split may give). The sign stands before the degrees.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "formats/angles.h"
#include "formats/fields.h"

namespace tessarel::reports {

// Written as one literal, straight from the parts' digits.
inline Row& carriedDms(Row& row, double angleDeg, std::size_t degreesWidth) {
  const Dms a = DegreesToDmsRounded(std::fabs(angleDeg), 0);
  const bool negative = angleDeg < 0 && (a.degrees != 0 || a.minutes != 0 || a.seconds != 0);
  char digits[24];
  char* end = digits;
  if (negative) *end++ = '-';
  end = std::to_chars(end, digits + sizeof digits, static_cast<long long>(a.degrees)).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  std::size_t padding = length < degreesWidth ? degreesWidth - length : 0;
  if (padding > 32) {  // a field wider than any report's
    row.literal(std::string(padding, ' '));
    padding = 0;
  }
  char text[64];
  char* at = text;
  std::memset(at, ' ', padding);
  at += padding;
  std::memcpy(at, digits, length);
  at += length;
  const auto twoDigits = [&at](double part) {
    const int n = static_cast<int>(part);
    *at++ = ' ';
    *at++ = static_cast<char>('0' + n / 10);
    *at++ = static_cast<char>('0' + n % 10);
  };
  twoDigits(a.minutes);
  twoDigits(a.seconds);
  return row.literal(std::string_view(text, static_cast<std::size_t>(at - text)));
}

}  // namespace tessarel::reports
