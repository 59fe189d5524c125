// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gts200_reader.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/raw/import_messages.h"
#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

constexpr std::string_view kMarkers = "'()+, *";
// ?±SSSSSSSSuZZZZZZZ±HHHHHHHa±DDDDDDDDt: the part of a measurement read.
constexpr std::size_t kMeasurementLength = 37;

// One field: its marker, its value up to the next underscore, and the line
// it starts on.
struct Field {
  char marker = 0;
  std::string_view value;
  std::size_t line = 0;
  std::string_view text;  // the field as written, for its error
};

// The text as one stream without its line ends, and where each line starts
// in it.
struct Stream {
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> lineStarts;  // offset, line number

  std::size_t lineAt(std::size_t offset) const {
    auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), std::make_pair(offset, std::size_t(-1)));
    return after == lineStarts.begin() ? 1 : std::prev(after)->second;
  }
};

// The line number a download line ends with, when it ends with four digits.
std::optional<int> lineCounter(std::string_view text) {
  if (text.size() < 4) return std::nullopt;
  const std::string_view tail = text.substr(text.size() - 4);
  if (!std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return tail[0] - '0';
}

// A line without the start and end of text marks (STX, ETX) the serial
// port may have framed it with.
std::string_view unframed(std::string_view text) {
  if (!text.empty() && text.front() == '\x02') text.remove_prefix(1);
  if (!text.empty() && text.back() == '\x03') text.remove_suffix(1);
  return text;
}

Stream streamOf(std::string_view bytes, std::string_view fileName) {
  std::vector<TextLine> lines = textLines(bytes);
  for (TextLine& line : lines) line.text = unframed(line.text);
  while (!lines.empty() && trimmed(lines.back().text).empty()) lines.pop_back();
  for (const TextLine& line : lines)
    if (hasControlBytes(line.text)) refuse({fileName, line.number, line.text}, msg::kBinary);
  // A download's lines: the first two end with their numbers 0 and 1 (or
  // the only one with 0), and every line of it is numbered in turn.
  const bool numbered =
      !lines.empty() && lineCounter(lines[0].text) == 0 && (lines.size() == 1 || lineCounter(lines[1].text) == 1);
  Stream stream;
  int expected = 0;
  for (const TextLine& line : lines) {
    std::string_view text = line.text;
    if (numbered) {
      if (lineCounter(text) != expected) refuse({fileName, line.number, line.text}, msg::kLineNotNumbered);
      expected = (expected + 1) % 10;
      text.remove_suffix(4);
    }
    stream.lineStarts.emplace_back(stream.text.size(), line.number);
    stream.text += text;
  }
  return stream;
}

// The fields of the stream; what stands before the first underscore must be
// blank.
std::vector<Field> fieldsOf(const Stream& stream, std::string_view fileName) {
  std::vector<Field> fields;
  const std::string_view text = stream.text;
  const std::size_t first = text.find('_');
  if (!trimmed(text.substr(0, std::min(first, text.size()))).empty())
    refuse({fileName, 1, text.substr(0, std::min<std::size_t>(first, 80))}, msg::kUnknownRecord);
  std::size_t at = first;
  while (at != std::string_view::npos && at < text.size()) {
    const std::size_t next = text.find('_', at + 1);
    const std::string_view whole =
        text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    Field field;
    field.line = stream.lineAt(at);
    field.text = whole;
    field.marker = whole.size() > 1 ? whole[1] : '\0';
    field.value = whole.size() > 2 ? whole.substr(2) : std::string_view();
    fields.push_back(field);
    at = next;
  }
  return fields;
}

bool digitsOnly(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Parts of a measurement, checked for their digits and letters.
struct Measurement {
  std::string_view sign, slope, lengthUnit, zenith, horizontalSign, horizontal, angleUnit;
};

std::optional<Measurement> measurementOf(std::string_view value) {
  if (value.size() < kMeasurementLength || value[0] != '?') return std::nullopt;
  Measurement m{value.substr(1, 1),  value.substr(2, 8),  value.substr(10, 1), value.substr(11, 7),
                value.substr(18, 1), value.substr(19, 7), value.substr(26, 1)};
  const std::string_view level = value.substr(28, 8);
  const bool signs = (m.sign == "+" || m.sign == "-") && (m.horizontalSign == "+" || m.horizontalSign == "-") &&
                     (value[27] == '+' || value[27] == '-');
  if (!signs || !digitsOnly(m.slope) || !digitsOnly(m.zenith) || !digitsOnly(m.horizontal) || !digitsOnly(level) ||
      value[36] != 't')
    return std::nullopt;
  const std::string_view trailer = value.substr(kMeasurementLength);
  if (!std::all_of(trailer.begin(), trailer.end(),
                   [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*' || c == ' '; }))
    return std::nullopt;
  return m;
}

// An angle of seven digits: DDDMMSS, or gon × 10 000.
double angleOf(const RecordPlace& place, std::string_view digits, char unit, std::string_view what) {
  if (unit == 'g') return std::stod(std::string(digits)) / 10000 * 0.9;
  const double degrees = std::stod(std::string(digits.substr(0, 3)));
  const double minutes = std::stod(std::string(digits.substr(3, 2)));
  const double seconds = std::stod(std::string(digits.substr(5, 2)));
  if (minutes > 59 || seconds > 59) refuse(place, std::string(what) + ": " + std::string(msg::kOver59));
  return degrees + minutes / 60 + seconds / 3600;
}

}  // namespace

bool detectGts200(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, 4096);
  const std::size_t first = start.find_first_not_of(" \t\r\n\x02");
  if (first == std::string_view::npos || start[first] != '_' || first + 1 >= start.size() ||
      kMarkers.find(start[first + 1]) == std::string_view::npos)
    return false;
  // Line ends may fall anywhere: look at the stream without them.
  std::string stream;
  for (char c : start)
    if (c != '\r' && c != '\n' && c != '\x02' && c != '\x03') stream += c;
  return stream.find("_+") != std::string::npos && stream.find("_ ?") != std::string::npos;
}

RawFile readGts200(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  file.format = "Topcon GTS-200";
  const Stream stream = streamOf(bytes, fileName);
  const std::vector<Field> fields = fieldsOf(stream, fileName);

  // The unit of lengths is the first measurement's; heights before it are in
  // it too.
  LengthUnit lengthUnit = LengthUnit::metre;
  char lengthLetter = 0;
  for (const Field& field : fields)
    if (field.marker == ' ') {
      if (const auto m = measurementOf(field.value)) {
        lengthLetter = m->lengthUnit[0];
        lengthUnit = lengthLetter == 'f' ? LengthUnit::foot : LengthUnit::metre;
        break;
      }
    }

  std::optional<std::size_t> setUpIndex;
  bool sightedSinceSetUp = false;
  std::optional<double> instrumentHeight;
  std::string point;
  // The sightings of the point named last: its code and target height
  // follow its measurements.
  std::vector<std::size_t> pointSightings;

  for (const Field& field : fields) {
    const RecordPlace place{fileName, field.line, field.text};
    const std::string_view value = trimmed(field.value);
    switch (field.marker) {
      case '\'': {
        if (value.empty()) break;
        SetUp setUp;
        setUp.line = field.line;
        setUp.station = std::string(value);
        setUpIndex = file.records.size();
        sightedSinceSetUp = false;
        instrumentHeight.reset();
        point.clear();
        pointSightings.clear();
        file.records.push_back(std::move(setUp));
        break;
      }
      case '(':
        if (!value.empty() && setUpIndex && !sightedSinceSetUp)
          std::get<SetUp>(file.records[*setUpIndex]).code = std::string(value);
        break;
      case ')': {
        if (value.empty()) break;
        sayConversion(file, lengthUnit);
        const double height = lengthMetres(place, value, lengthUnit, msg::kInstrumentHeight);
        if (setUpIndex && !sightedSinceSetUp)
          std::get<SetUp>(file.records[*setUpIndex]).instrumentHeightM = height;
        else
          instrumentHeight = height;  // no set-up recorded: the height goes with the sightings
        break;
      }
      case '+':
        if (value.empty()) refuse(place, msg::kNoPointName);
        point = std::string(value);
        pointSightings.clear();
        break;
      case ' ': {
        if (value.empty()) break;  // a bare underscore and the blanks that fill the last line
        const std::optional<Measurement> m = measurementOf(value);
        if (!m) refuse(place, msg::kUnknownRecord);
        if (point.empty()) refuse(place, msg::kNoPointName);
        if ((m->lengthUnit != "m" && m->lengthUnit != "f") || m->lengthUnit[0] != lengthLetter)
          refuse(place, msg::unknownUnit(msg::kLengthUnits, m->lengthUnit));
        if (m->angleUnit != "d" && m->angleUnit != "g")
          refuse(place, msg::unknownUnit(msg::kAngleUnits, m->angleUnit));
        if (m->sign == "-") refuse(place, msg::kNegativeDistance);
        const char angleUnit = m->angleUnit[0];
        sayConversion(file, angleUnit == 'g' ? AngleUnit::gon : AngleUnit::dms);
        sayConversion(file, lengthUnit);
        Sighting s;
        s.line = field.line;
        s.point = point;
        s.zenithDeg = angleOf(place, m->zenith, angleUnit, msg::kZenith);
        const double horizontal = angleOf(place, m->horizontal, angleUnit, msg::kHorizontal);
        s.horizontalDeg = normalDegrees(m->horizontalSign == "-" ? -horizontal : horizontal);
        s.slopeDistanceM = lengthMetres(place, m->slope, lengthUnit, msg::kSlope) / 1000;
        s.instrumentHeightM = instrumentHeight;
        s.horizontalSecondsDecimals = s.zenithSecondsDecimals = angleUnit == 'g' ? 1 : 0;
        s.distanceDecimals = lengthUnit == LengthUnit::metre ? 3 : 4;
        sightedSinceSetUp = true;
        pointSightings.push_back(file.records.size());
        file.records.push_back(std::move(s));
        break;
      }
      case '*':
        if (value.empty()) break;
        if (pointSightings.empty()) {
          file.records.push_back(Note{field.line, std::string(value)});
          break;
        }
        for (std::size_t i : pointSightings) std::get<Sighting>(file.records[i]).code = std::string(value);
        break;
      case ',': {
        if (value.empty()) break;
        if (pointSightings.empty()) refuse(place, msg::kNoPointName);
        sayConversion(file, lengthUnit);
        const double height = lengthMetres(place, value, lengthUnit, msg::kTargetHeight);
        for (std::size_t i : pointSightings) std::get<Sighting>(file.records[i]).targetHeightM = height;
        break;
      }
      case '\0':
        // A bare underscore: the download's last.
        if (!value.empty()) refuse(place, msg::kUnknownRecord);
        break;
      default:
        refuse(place, msg::kUnknownRecord);
    }
  }
  return file;
}

}  // namespace tessarel::raw
