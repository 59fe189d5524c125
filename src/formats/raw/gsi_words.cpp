// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gsi_words.h"

#include <cstdint>

#include "base/messages.h"
#include "formats/angles.h"

namespace tessarel::gsi {
namespace {

constexpr double kMetresPerFoot = 0.3048;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPrintable(char c) { return c > ' ' && c < 127; }

// The data as a whole number; the data are 16 digits at most, which a
// 64-bit integer holds.
std::int64_t digitsValue(const Word& word) {
  std::int64_t value = 0;
  for (char c : word.data) value = value * 10 + (c - '0');
  return word.negative ? -value : value;
}

double scaled(std::int64_t value, int decimals) {
  double divisor = 1;
  for (int i = 0; i < decimals; ++i) divisor *= 10;
  return static_cast<double>(value) / divisor;
}

void requireUnit(char unit) {
  if (unit == '.') throw WordError(std::string(msg::kGsiNoUnit));
  if (!isDigit(unit) || unit == '9') throw WordError(msg::gsiNoSuchUnit(unit));
}

}  // namespace

Kind kindOf(int index) {
  if (index == wi::kPointName) return Kind::Name;
  if (index == wi::kHorizontal || index == wi::kZenith) return Kind::Angle;
  if ((index >= 31 && index <= 33) || (index >= 81 && index <= 88)) return Kind::Length;
  if ((index >= 41 && index <= 49) || (index >= 71 && index <= 79)) return Kind::Text;
  if (index == 51 || index == 58 || index == 59) return Kind::Logged;
  return Kind::Unknown;
}

Word parseWord(std::string_view text) {
  const auto shapeError = [] { return WordError(std::string(msg::kGsiWordShape)); };
  if (text.size() != 15 && text.size() != 23) throw shapeError();
  if (!isDigit(text[0]) || !isDigit(text[1])) throw shapeError();
  for (std::size_t i = 2; i < 6; ++i)
    if (!isDigit(text[i]) && text[i] != '.') throw shapeError();
  if (text[6] != '+' && text[6] != '-') throw shapeError();

  Word word;
  word.index = (text[0] - '0') * 10 + (text[1] - '0');
  word.info = std::string(text.substr(2, 4));
  word.negative = text[6] == '-';
  word.data = std::string(text.substr(7));
  word.text = std::string(text);

  const Kind kind = kindOf(word.index);
  if (kind == Kind::Angle || kind == Kind::Length) {
    for (char c : word.data)
      if (!isDigit(c)) throw WordError(std::string(msg::kGsiDataNotDigits));
  } else {
    for (char c : word.data)
      if (!isPrintable(c)) throw WordError(std::string(msg::kGsiDataNotText));
  }
  return word;
}

Angle angleOf(const Word& word) {
  const char unit = word.unit();
  requireUnit(unit);
  const std::int64_t value = digitsValue(word);
  switch (unit) {
    case '2':
      return {scaled(value, 5) * 0.9, 2};
    case '3':
      return {scaled(value, 5), 2};
    case '4': {
      // DDD.MMSSs: degrees, two digits of minutes, three of seconds in tenths.
      const std::int64_t magnitude = value < 0 ? -value : value;
      const std::int64_t tenths = magnitude % 1000;
      const std::int64_t minutes = (magnitude / 1000) % 100;
      const std::int64_t degrees = magnitude / 100000;
      if (minutes > 59 || tenths >= 600) throw WordError(std::string(msg::kGsiOver59));
      const double angle = DmsToDegrees(static_cast<double>(degrees), static_cast<double>(minutes),
                                        static_cast<double>(tenths) / 10);
      return {value < 0 ? -angle : angle, 1};
    }
    case '5':
      return {scaled(value, 4) * 360 / 6400, 2};
    default:
      throw WordError(msg::gsiUnitNotAngle(unit));
  }
}

Length lengthOf(const Word& word) {
  const char unit = word.unit();
  requireUnit(unit);
  const std::int64_t value = digitsValue(word);
  switch (unit) {
    case '0':
      return {scaled(value, 3), 3, false};
    case '1':
      return {scaled(value, 3) * kMetresPerFoot, 4, true};
    case '6':
      return {scaled(value, 4), 4, false};
    case '7':
      return {scaled(value, 4) * kMetresPerFoot, 5, true};
    case '8':
      return {scaled(value, 5), 5, false};
    default:
      throw WordError(msg::gsiUnitNotLength(unit));
  }
}

std::string nameOf(const Word& word) {
  const std::size_t first = word.data.find_first_not_of('0');
  return first == std::string::npos ? std::string("0") : word.data.substr(first);
}

}  // namespace tessarel::gsi
