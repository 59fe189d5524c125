// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Pieces both listings are made of: the rule line, an angle in three fields,
// captions in the listings' code page.

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/fields.h"

namespace tessarel {

// Width of a listing line while every value fits its field.
inline constexpr std::size_t kListingWidth = 99;

// A line of 99 dashes: the rule above and below a header.
inline std::string_view ruleLine() {
  static const std::string rule(kListingWidth, '-');
  return rule;
}

// An angle's degrees, minutes and seconds, each rounded to whole units, in
// fields of the given widths.
inline Row& angleFields(Row& row, double degrees, double minutes, double seconds, std::size_t degreesWidth,
                        std::size_t minutesWidth, std::size_t secondsWidth) {
  return row.number(degrees, degreesWidth, 0).number(minutes, minutesWidth, 0).number(seconds, secondsWidth, 0);
}

// A caption of the program as the listing files hold it: Windows-1251.
std::string inListingCodePage(std::string_view utf8);

}  // namespace tessarel
