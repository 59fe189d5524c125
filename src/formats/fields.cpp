// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/fields.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "formats/numbers.h"

namespace tessarel {
namespace {

// True when the exact binary value of |v| lies exactly halfway between two
// multiples of 10^-decimals. With |v| = m * 2^e (m odd), v * 10^d * 2 =
// m * 5^d * 2^(d + 1 + e) is an odd integer exactly when d + 1 + e == 0.
bool isExactHalf(double v, int decimals) {
  if (v == 0) return false;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(v), &exponent);  // [0.5, 1)
  auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  int e = exponent - 53;
  const int zeros = std::countr_zero(m);
  e += zeros;
  return decimals + 1 + e == 0;
}

// Adds one unit in the last place to a decimal magnitude text ("9.99" ->
// "10.00"); the text holds digits and at most one point.
void incrementMagnitude(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string toFixed(double magnitude, int decimals) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) throw std::domain_error("число не помещается в поле");
  return std::string(buffer, result.ptr);
}

// The exact method: to_chars rounds the exact binary value correctly, and an
// exact half, which it rounds to even, is rounded away from zero here.
std::string exactMagnitudeText(double magnitude, int decimals) {
  if (!isExactHalf(magnitude, decimals)) return toFixed(magnitude, decimals);
  // The exact value has decimals + 1 digits after the point, the last a 5.
  std::string text = toFixed(magnitude, decimals + 1);
  text.pop_back();
  if (decimals == 0) text.pop_back();  // the point
  incrementMagnitude(text);
  return text;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The integer fast path: |v| * 10^d computed in double is within
// 10^12 * 2^-53 < 2^-12 of the exact scaled value, so unless it lies within
// 2^-10 of a half, the integer nearest to it is the exact rounding (a value
// just below an integer rounds up to it either way). Gives the magnitude
// rounded to `decimals` as an integer of units of the last decimal, or
// nothing when the exact method must decide.
[[gnu::always_inline]] inline std::optional<std::uint64_t> fastUnits(double magnitude, int decimals) {
  if (decimals < 0 || decimals >= static_cast<int>(std::size(kPowersOfTen))) return std::nullopt;
  const double scaled = magnitude * kPowersOfTen[decimals];
  if (!(scaled < 1e12)) return std::nullopt;
  // Added to 2^52 the scaled value is rounded to the nearest integer, which
  // the low bits of the sum then hold; taking 2^52 away again is exact, and
  // so is the distance to that integer (at most a half).
  constexpr double kTwoTo52 = 0x1p52;
  const double shifted = scaled + kTwoTo52;
  const double nearest = shifted - kTwoTo52;
  if (std::fabs(scaled - nearest) > 0.5 - 0x1p-10) return std::nullopt;
  return std::bit_cast<std::uint64_t>(shifted) - std::bit_cast<std::uint64_t>(kTwoTo52);
}

// Writes the digits of `n` right to left so that they end just before `end`
// and returns where they start; two digits at a time, in 32 bits whenever
// the number fits.
template <typename Unsigned>
[[gnu::always_inline]] inline char* digitsBefore(Unsigned n, char* d) {
  while (n >= 100) {
    const auto pair = static_cast<std::size_t>(n % 100) * 2;
    n /= 100;
    d -= 2;
    std::memcpy(d, kDigitPairs + pair, 2);
  }
  if (n >= 10) {
    d -= 2;
    std::memcpy(d, kDigitPairs + static_cast<std::size_t>(n) * 2, 2);
  } else {
    *--d = static_cast<char>('0' + n);
  }
  return d;
}

[[gnu::always_inline]] inline char* wholeDigitsBefore(std::uint64_t n, char* d) {
  return n <= UINT32_MAX ? digitsBefore(static_cast<std::uint32_t>(n), d) : digitsBefore(n, d);
}

// Units of the last of D decimals (1 to 3, the decimals of every listing)
// written as whole part, point and D decimals; the divisions are by
// constants.
template <int D>
[[gnu::always_inline]] inline char* unitsBefore(std::uint64_t units, char* d) {
  constexpr std::uint32_t scale = D == 1 ? 10 : D == 2 ? 100 : 1000;
  const std::uint64_t whole = units / scale;
  auto fraction = static_cast<std::uint32_t>(units - whole * scale);
  if constexpr (D == 3) {
    *--d = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  if constexpr (D >= 2) {
    d -= 2;
    std::memcpy(d, kDigitPairs + static_cast<std::size_t>(fraction) * 2, 2);
  } else {
    *--d = static_cast<char>('0' + fraction);
  }
  *--d = '.';
  return wholeDigitsBefore(whole, d);
}

// Writes the text of `units` of the last of `decimals` decimals right to
// left so that it ends just before `end`, and returns where it starts. At
// least one digit stands before the point.
[[gnu::always_inline]] inline char* unitsText(std::uint64_t units, int decimals, char* end) {
  switch (decimals) {
    case 0:
      return wholeDigitsBefore(units, end);
    case 1:
      return unitsBefore<1>(units, end);
    case 2:
      return unitsBefore<2>(units, end);
    case 3:
      return unitsBefore<3>(units, end);
    default:
      break;
  }
  char* d = end;
  for (int i = 0; i < decimals; ++i) {
    *--d = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  *--d = '.';
  return wholeDigitsBefore(units, d);
}

// The number of decimal digits of n (1 for 0).
[[gnu::always_inline]] inline std::size_t decimalDigits(std::uint64_t n) {
  static constexpr std::uint64_t kPowers[] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull,
                                              10000000000000000ull,
                                              100000000000000000ull,
                                              1000000000000000000ull,
                                              10000000000000000000ull};
  // bit_width * log10(2), floored, is the digit count or one below it; n | 1
  // counts 0 as the one digit it is written with, and no power of ten above
  // 1 is odd.
  const std::uint64_t m = n | 1;
  const auto below = static_cast<std::size_t>((std::bit_width(m) * 1233) >> 12);
  return below + (m >= kPowers[below] ? 1 : 0);
}

// The length of unitsText's text.
[[gnu::always_inline]] inline std::size_t unitsTextLength(std::uint64_t units, int decimals) {
  const auto places = static_cast<std::size_t>(decimals);
  return decimals == 0 ? decimalDigits(units) : std::max(decimalDigits(units), places + 1) + 1;
}

// Writes the magnitude's text right to left so that it ends just before
// `end` (at least 24 bytes of room before it) and returns where it starts,
// or nullptr when the exact method must decide.
[[gnu::always_inline]] inline char* fastMagnitudeText(double magnitude, int decimals, char* end) {
  const std::optional<std::uint64_t> rounded = fastUnits(magnitude, decimals);
  return rounded ? unitsText(*rounded, decimals, end) : nullptr;
}

// The text of `value` rounded to `decimals`, appended to `out`.
void appendFixed(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) throw std::domain_error("в поле пишется не число (NaN или бесконечность)");
  // A minus zero keeps its sign: it is what "-0.000" reads back as, so a
  // file written from read values comes out the same.
  if (std::signbit(value)) out += '-';
  const double magnitude = std::fabs(value);
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  if (char* start = fastMagnitudeText(magnitude, decimals, end)) {
    out.append(start, static_cast<std::size_t>(end - start));
  } else {
    out += exactMagnitudeText(magnitude, decimals);
  }
}

}  // namespace

std::string fixedText(double value, int decimals) {
  std::string text;
  appendFixed(text, value, decimals);
  return text;
}

double asWritten(double value, int decimals) {
  // The text's digits are the rounded units with a point put in: read back,
  // they are those units divided by the power of ten, one correctly rounded
  // division of two exact doubles, which is what reading the text gives.
  if (std::isfinite(value)) {
    if (const std::optional<std::uint64_t> units = fastUnits(std::fabs(value), decimals)) {
      const double magnitude = static_cast<double>(*units) / kPowersOfTen[decimals];
      return std::signbit(value) ? -magnitude : magnitude;
    }
  }
  return *parseNumberToken(fixedText(value, decimals));
}

std::string fixedTextExact(double value, int decimals) {
  if (!std::isfinite(value)) throw std::domain_error("в поле пишется не число (NaN или бесконечность)");
  const std::string text = exactMagnitudeText(std::fabs(value), decimals);
  return std::signbit(value) ? "-" + text : text;
}

std::string padLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out += text;
  return out;
}

Row::Row() { line_.resize(kInitialRoom); }

void Row::grow(std::size_t bytes) { line_.resize(2 * (size_ + bytes + kSlack)); }

void Row::put(std::string_view bytes) {
  std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
  size_ += bytes.size();
}

void Row::fill(char* to, std::size_t blanks) {
  // A fill of a fixed size where the blanks fit in the slack.
  if (blanks <= kSlack)
    std::memset(to, ' ', kSlack);
  else
    std::memset(to, ' ', blanks);
}

void Row::pad(std::size_t blanks) {
  fill(room(blanks), blanks);
  size_ += blanks;
}

Row& Row::text(std::string_view text, std::size_t width) {
  if (text.size() < width) pad(width - text.size());
  put(text);
  afterLiteral_ = false;
  return *this;
}

Row& Row::number(double value, std::size_t width, int decimals) {
  // Most numbers take the fast path: their length is worked out first, and
  // the padding and digits are then written straight into the row's room.
  if (std::isfinite(value)) {
    if (const std::optional<std::uint64_t> units = fastUnits(std::fabs(value), decimals)) {
      const bool minus = std::signbit(value);
      const std::size_t length = unitsTextLength(*units, decimals) + (minus ? 1 : 0);
      const bool blank = length >= width && size_ > 0 && !afterLiteral_;
      const std::size_t blanks = length < width ? width - length : (blank ? 1 : 0);
      char* const to = room(blanks + length);
      fill(to, blanks);
      char* const end = to + blanks + length;
      char* const start = unitsText(*units, decimals, end);
      if (minus) start[-1] = '-';
      size_ += blanks + length;
      afterLiteral_ = false;
      return *this;
    }
  }
  const std::string digits = fixedText(value, decimals);
  if (digits.size() >= width && size_ > 0 && !afterLiteral_) put(" ");
  if (digits.size() < width) pad(width - digits.size());
  put(digits);
  afterLiteral_ = false;
  return *this;
}

Row& Row::literal(std::string_view text) {
  put(text);
  afterLiteral_ = true;
  return *this;
}

const std::string& Row::str() const& {
  text_.assign(line_.data(), size_);
  return text_;
}

std::string Row::str() && {
  line_.resize(size_);
  return std::move(line_);
}

}  // namespace tessarel
