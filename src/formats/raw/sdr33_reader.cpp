// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/sdr33_reader.h"

#include <optional>
#include <string>

#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

constexpr std::string_view kHeader = "00NMSDR33";

// The 16-character field that starts at `first`.
std::string_view field(std::string_view text, std::size_t first) { return column(text, first, 16); }

}  // namespace

bool detectSdr33(std::string_view bytes) {
  const std::vector<TextLine> lines = textLines(bytes.substr(0, 512));
  return !lines.empty() && lines.front().text.substr(0, kHeader.size()) == kHeader;
}

RawFile readSdr33(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  file.format = "Sokkia SDR33";
  AngleUnit angleUnit = AngleUnit::degrees;
  LengthUnit lengthUnit = LengthUnit::metre;
  bool eastFirst = false;
  bool horizonVertical = false;
  bool header = false;
  std::optional<double> targetHeight;
  std::string backsightPoint;
  std::optional<std::size_t> setUpIndex;
  std::size_t skipped = 0;

  for (const TextLine& line : textLines(bytes)) {
    const RecordPlace place{fileName, line.number, line.text};
    const std::string_view text = line.text;
    if (trimmed(text).empty()) continue;
    if (hasControlBytes(text)) refuse(place, msg::kBinary);
    if (text.size() < 4) refuse(place, msg::kTooShort);
    const std::string_view type = text.substr(0, 2);
    const std::string_view derivation = text.substr(2, 2);
    auto length = [&](std::size_t first, std::string_view what) -> std::optional<double> {
      const std::string_view token = field(text, first);
      if (token.empty()) return std::nullopt;
      sayConversion(file, lengthUnit);
      return lengthMetres(place, token, lengthUnit, what);
    };
    auto angle = [&](std::size_t first, std::string_view what) -> std::optional<double> {
      const std::string_view token = field(text, first);
      if (token.empty()) return std::nullopt;
      sayConversion(file, angleUnit);
      return angleDegrees(place, token, angleUnit, what);
    };
    auto name = [&](std::size_t first) {
      const std::string_view value = field(text, first);
      if (value.empty()) refuse(place, msg::kNoPointName);
      return std::string(value);
    };
    auto northEast = [&](std::optional<double>& north, std::optional<double>& east) {
      const auto a = length(21, eastFirst ? msg::kEast : msg::kNorth);
      const auto b = length(37, eastFirst ? msg::kNorth : msg::kEast);
      north = eastFirst ? b : a;
      east = eastFirst ? a : b;
    };

    if (type == "00") {
      if (text.substr(0, kHeader.size()) != kHeader || text.size() < 45) refuse(place, msg::kTooShort);
      switch (text[40]) {
        case '1':
          angleUnit = AngleUnit::degrees;
          break;
        case '2':
          angleUnit = AngleUnit::gon;
          break;
        case '4':
          angleUnit = AngleUnit::mil;
          break;
        default:
          refuse(place, msg::unknownUnit(msg::kAngleUnits, text.substr(40, 1)));
      }
      switch (text[41]) {
        case '1':
          lengthUnit = LengthUnit::metre;
          break;
        case '2':
          lengthUnit = LengthUnit::foot;
          break;
        default:
          refuse(place, msg::unknownUnit(msg::kLengthUnits, text.substr(41, 1)));
      }
      if (text[44] != '1' && text[44] != '2')
        refuse(place, msg::unknownUnit(msg::kCoordinateOrder, text.substr(44, 1)));
      eastFirst = text[44] == '2';
      header = true;
      continue;
    }
    if (!header) refuse(place, msg::kUnknownRecord);
    if (type == "01") {
      if (text.size() >= 51 && text[50] == '2') {
        horizonVertical = true;
        sayOnce(file, msg::kFromElevation);
      }
    } else if (type == "02") {
      SetUp setUp;
      setUp.line = line.number;
      setUp.station = name(5);
      northEast(setUp.northX, setUp.eastY);
      setUp.heightH = length(53, msg::kHeight);
      setUp.instrumentHeightM = length(69, msg::kInstrumentHeight);
      setUp.code = std::string(column(text, 85, 16));
      backsightPoint.clear();
      setUpIndex = file.records.size();
      file.records.push_back(std::move(setUp));
    } else if (type == "03") {
      targetHeight = length(5, msg::kTargetHeight);
    } else if (type == "07") {
      const std::string station = name(5);
      if (!setUpIndex || std::get<SetUp>(file.records[*setUpIndex]).station != station)
        refuse(place, msg::kNoSetUp);
      backsightPoint = name(21);
      if (const auto azimuth = angle(37, msg::kAzimuth)) {
        const double circle = angle(53, msg::kHorizontal).value_or(0.0);
        std::get<SetUp>(file.records[*setUpIndex]).orientationDeg = normalDegrees(*azimuth - circle);
      }
    } else if (type == "08") {
      CoordinateRecord point;
      point.line = line.number;
      point.point = name(5);
      northEast(point.northX, point.eastY);
      point.heightH = length(53, msg::kHeight);
      point.code = std::string(column(text, 69, 16));
      file.records.push_back(std::move(point));
    } else if (type == "09") {
      const std::string station = name(5);
      if (openSetUpFor(file, setUpIndex, line.number, station)) backsightPoint.clear();
      Sighting sighting;
      sighting.line = line.number;
      sighting.point = name(21);
      sighting.slopeDistanceM = length(37, msg::kSlope);
      if (const auto vertical = angle(53, msg::kZenith))
        sighting.zenithDeg = horizonVertical ? 90 - *vertical : *vertical;
      const auto horizontal = angle(69, msg::kHorizontal);
      if (!horizontal) refuse(place, msg::missingField(msg::kHorizontal));
      sighting.horizontalDeg = normalDegrees(*horizontal);
      sighting.targetHeightM = targetHeight;
      sighting.face = derivation == "F1" ? Face::left : derivation == "F2" ? Face::right : Face::unknown;
      sighting.backsight = !backsightPoint.empty() && sighting.point == backsightPoint;
      sighting.code = std::string(column(text, 85, 16));
      file.records.push_back(std::move(sighting));
    } else if (type == "10" || type == "12" || type == "13") {
      file.records.push_back(Note{line.number, std::string(trimmed(text.substr(4)))});
    } else if (type == "04" || type == "05" || type == "06" || type == "11") {
      ++skipped;
    } else {
      refuse(place, msg::kUnknownRecord);
    }
  }
  if (skipped > 0) file.log.push_back(msg::skippedRecords(skipped));
  return file;
}

}  // namespace tessarel::raw
