// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Number tokens of the files and numbers typed into entry fields.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tessarel {

// A number token of a file: an optional sign, digits with at most one point
// as the decimal separator, an optional exponent ("1.620", "89", "-12",
// ".5"). Anything else (a comma, a letter, "inf") gives nothing.
std::optional<double> parseNumberToken(std::string_view token);

// The common token read in the same pass that finds its end: a plain
// decimal of at most 15 digits (no exponent) at the start of `text`, ended
// by a blank byte or the end of the text. Its value is parseNumberToken's
// for the same token. Nothing for any other token: the caller then reads
// the token whole.
struct PlainNumber {
  double value = 0;
  std::size_t length = 0;  // bytes of the token
};
std::optional<PlainNumber> plainDecimalPrefix(std::string_view text);

// True for a token of a number's shape whose value lies beyond the largest
// number the program holds ("1e999"); parseNumberToken gives nothing for it.
bool isTooLargeNumber(std::string_view token);

// A number typed into an entry field: blanks around it are allowed, the
// decimal separator is the locale's one or a point. Nothing when the text
// is not a number.
std::optional<double> parseEntryNumber(std::string_view text, char localeDecimalSeparator);

// The number of an entry field, or ConversionError naming its text (and
// saying so when it is too large).
double entryNumber(std::string_view text, char localeDecimalSeparator);

}  // namespace tessarel
