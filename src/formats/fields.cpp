#include "formats/fields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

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

}  // namespace

std::string fixedText(double value, int decimals) {
  if (!std::isfinite(value)) throw std::domain_error("в поле пишется не число (NaN или бесконечность)");
  // A minus zero keeps its sign: it is what "-0.000" reads back as, so a
  // file written from read values comes out the same.
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  std::string text;
  if (isExactHalf(magnitude, decimals)) {
    // to_chars rounds an exact half to even; the rule is away from zero.
    // The exact value has decimals + 1 digits after the point, the last a 5.
    text = toFixed(magnitude, decimals + 1);
    text.pop_back();
    if (decimals == 0) text.pop_back();  // the point
    incrementMagnitude(text);
  } else {
    text = toFixed(magnitude, decimals);
  }
  return negative ? "-" + text : text;
}

std::string padLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out += text;
  return out;
}

Row& Row::text(std::string_view text, std::size_t width) {
  line_ += padLeft(text, width);
  afterLiteral_ = false;
  return *this;
}

Row& Row::number(double value, std::size_t width, int decimals) {
  const std::string digits = fixedText(value, decimals);
  if (digits.size() >= width && !line_.empty() && !afterLiteral_) line_ += ' ';
  line_ += padLeft(digits, width);
  afterLiteral_ = false;
  return *this;
}

Row& Row::literal(std::string_view text) {
  line_ += text;
  afterLiteral_ = true;
  return *this;
}

}  // namespace tessarel
