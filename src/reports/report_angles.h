// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Angles as the control report writes them: whole degrees right-aligned in
// their field, then minutes and seconds as two digits each, rounded to the
// whole second with carry ("203 07 00", never "203 6 60" as the listings'
// uncarried split may give). The sign stands before the degrees.

#include <cmath>
#include <cstddef>
#include <string>

#include "formats/angles.h"
#include "formats/fields.h"

namespace tessarel::reports {

inline Row& carriedDms(Row& row, double angleDeg, std::size_t degreesWidth) {
  const Dms a = DegreesToDmsRounded(std::fabs(angleDeg), 0);
  const bool negative = angleDeg < 0 && (a.degrees != 0 || a.minutes != 0 || a.seconds != 0);
  const auto twoDigits = [](double part) {
    const int n = static_cast<int>(part);
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  const std::string digits = (negative ? "-" : "") + std::to_string(static_cast<long long>(a.degrees));
  const std::string padding(digits.size() < degreesWidth ? degreesWidth - digits.size() : 0, ' ');
  return row.literal(padding)
      .literal(digits)
      .literal(" ")
      .literal(twoDigits(a.minutes))
      .literal(" ")
      .literal(twoDigits(a.seconds));
}

}  // namespace tessarel::reports
