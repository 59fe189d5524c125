// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/raw_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/errors.h"
#include "formats/numbers.h"
#include "formats/raw/raw_messages.h"

namespace tessarel::raw {

std::vector<TextLine> textLines(std::string_view bytes) {
  while (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);
  std::vector<TextLine> lines;
  std::size_t start = 0;
  std::size_t number = 1;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({number, bytes.substr(start)});
      break;
    }
    lines.push_back({number++, bytes.substr(start, end - start)});
    start = (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? end + 2 : end + 1;
  }
  return lines;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string_view column(std::string_view text, std::size_t first, std::size_t count) {
  if (first == 0 || first > text.size()) return {};
  return trimmed(text.substr(first - 1, count));
}

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      fields.push_back(trimmed(text.substr(start)));
      return fields;
    }
    fields.push_back(trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
}

bool hasControlBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
}

void refuse(const RecordPlace& place, std::string_view reason) {
  throw ReadError(msg::badRecord(place.file, place.line, place.record, reason));
}

double number(const RecordPlace& place, std::string_view token, std::string_view what) {
  if (token.empty()) refuse(place, msg::missingField(what));
  const std::optional<double> value = parseNumberToken(token);
  if (!value) refuse(place, msg::notANumber(what, token));
  return *value;
}

namespace {

// DDD.MMSSs read from the digits themselves, so that no binary fraction
// turns 30' into 29' 59.99999".
double dmsDegrees(const RecordPlace& place, std::string_view token, std::string_view what) {
  std::string_view text = token;
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
  if (whole.empty() && fraction.empty()) refuse(place, msg::notANumber(what, token));
  const bool digitsOnly =
      std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly || whole.size() > 9) refuse(place, msg::notANumber(what, token));
  fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
  const double degrees = whole.empty() ? 0.0 : *parseNumberToken(whole);
  const double minutes = (fraction[0] - '0') * 10 + (fraction[1] - '0');
  const std::string seconds = fraction.substr(2, 2) + "." + fraction.substr(4);
  const double secondsValue = *parseNumberToken(seconds);
  if (minutes > 59 || secondsValue >= 60) refuse(place, msg::kOver59);
  const double value = (secondsValue / 60 + minutes) / 60 + degrees;
  return negative ? -value : value;
}

}  // namespace

double angleDegrees(const RecordPlace& place, std::string_view token, AngleUnit unit, std::string_view what) {
  if (token.empty()) refuse(place, msg::missingField(what));
  switch (unit) {
    case AngleUnit::dms:
      return dmsDegrees(place, token, what);
    case AngleUnit::gon:
      return number(place, token, what) * 0.9;
    case AngleUnit::mil:
      return number(place, token, what) * 360.0 / 6400.0;
    case AngleUnit::degrees:
      break;
  }
  return number(place, token, what);
}

double lengthMetres(const RecordPlace& place, std::string_view token, LengthUnit unit, std::string_view what) {
  const double value = number(place, token, what);
  switch (unit) {
    case LengthUnit::foot:
      return value * 0.3048;
    case LengthUnit::usFoot:
      return value * 1200.0 / 3937.0;
    case LengthUnit::metre:
      break;
  }
  return value;
}

bool openSetUpFor(RawFile& file, std::optional<std::size_t>& setUpIndex, std::size_t line,
                  const std::string& station) {
  if (setUpIndex && std::get<SetUp>(file.records[*setUpIndex]).station == station) return false;
  file.log.push_back(msg::implicitSetUp(line, station));
  SetUp setUp;
  setUp.line = line;
  setUp.station = station;
  setUpIndex = file.records.size();
  file.records.push_back(std::move(setUp));
  return true;
}

void sayOnce(RawFile& file, std::string_view sentence) {
  if (std::find(file.conversions.begin(), file.conversions.end(), sentence) == file.conversions.end())
    file.conversions.emplace_back(sentence);
}

void sayConversion(RawFile& file, AngleUnit unit) {
  switch (unit) {
    case AngleUnit::degrees:
      return sayOnce(file, msg::kFromDegrees);
    case AngleUnit::dms:
      return sayOnce(file, msg::kFromDms);
    case AngleUnit::gon:
      return sayOnce(file, msg::kFromGon);
    case AngleUnit::mil:
      return sayOnce(file, msg::kFromMil);
  }
}

void sayConversion(RawFile& file, LengthUnit unit) {
  switch (unit) {
    case LengthUnit::metre:
      return sayOnce(file, msg::kFromMetres);
    case LengthUnit::foot:
      return sayOnce(file, msg::kFromFeet);
    case LengthUnit::usFoot:
      return sayOnce(file, msg::kFromUsFeet);
  }
}

double normalDegrees(double angleDeg) {
  double value = std::fmod(angleDeg, 360.0);
  if (value < 0) value += 360.0;
  if (value >= 360.0) value = 0;
  return value;
}

}  // namespace tessarel::raw
