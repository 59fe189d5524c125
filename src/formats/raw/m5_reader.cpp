// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/m5_reader.h"

#include <optional>
#include <string>

#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

constexpr std::string_view kStart = "For M5|Adr ";

struct Value {
  std::string_view type;
  std::string_view number;
  std::string_view unit;
};

// Where the information block keeps each part (from 1 within the block).
struct Layout {
  std::size_t information = 1, code = 11, point = 16;
};

// A position within the 27 characters of the information block.
std::size_t blockPosition(const RecordPlace& place, const Value& v) {
  const double position = number(place, v.number, v.type);
  if (!(position >= 1 && position <= 27) || position != static_cast<double>(static_cast<int>(position)))
    refuse(place, msg::notANumber(v.type, v.number));
  return static_cast<std::size_t>(position);
}

}  // namespace

bool detectM5(std::string_view bytes) {
  std::size_t lines = 0;
  for (const TextLine& line : textLines(bytes.substr(0, 4096))) {
    if (line.number > 20) break;
    if (trimmed(line.text).empty()) continue;
    if (line.text.substr(0, kStart.size()) != kStart) return false;
    ++lines;
  }
  return lines > 0;
}

RawFile readM5(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  file.format = "Trimble M5";
  Layout layout;
  std::optional<double> targetHeight, instrumentHeight;
  std::optional<std::size_t> setUpIndex;
  std::size_t skipped = 0;

  for (const TextLine& line : textLines(bytes)) {
    const RecordPlace place{fileName, line.number, line.text};
    const std::string_view text = line.text;
    if (trimmed(text).empty()) continue;
    if (hasControlBytes(text)) refuse(place, msg::kBinary);
    if (text.substr(0, kStart.size()) != kStart) refuse(place, msg::kUnknownRecord);
    if (text.size() < 118 || text[16] != '|' || text[48] != '|' || text[71] != '|' || text[94] != '|' ||
        text[117] != '|')
      refuse(place, msg::kTooShort);
    const std::string_view kind = trimmed(text.substr(17, 3));
    const std::string_view block = text.substr(21, 27);
    const Value values[3] = {{trimmed(text.substr(49, 2)), column(text, 53, 14), column(text, 68, 4)},
                             {trimmed(text.substr(72, 2)), column(text, 76, 14), column(text, 91, 4)},
                             {trimmed(text.substr(95, 2)), column(text, 99, 14), column(text, 114, 4)}};

    auto length = [&](const Value& v, std::string_view what) {
      LengthUnit unit = LengthUnit::metre;
      if (v.unit == "ft")
        unit = LengthUnit::foot;
      else if (v.unit == "usft")
        unit = LengthUnit::usFoot;
      else if (v.unit != "m")
        refuse(place, msg::unknownUnit(msg::kLengthUnits, v.unit));
      sayConversion(file, unit);
      return lengthMetres(place, v.number, unit, what);
    };
    auto angle = [&](const Value& v, std::string_view what) {
      AngleUnit unit = AngleUnit::gon;
      if (v.unit == "gon" || v.unit == "grd")
        unit = AngleUnit::gon;
      else if (v.unit == "DEG")
        unit = AngleUnit::degrees;
      else if (v.unit == "DMS")
        unit = AngleUnit::dms;
      else if (v.unit == "mil")
        unit = AngleUnit::mil;
      else
        refuse(place, msg::unknownUnit(msg::kAngleUnits, v.unit));
      sayConversion(file, unit);
      return angleDegrees(place, v.number, unit, what);
    };

    if (kind == "TI" || kind == "TO") {
      for (const Value& v : values) {
        if (v.type == "th")
          targetHeight = length(v, msg::kTargetHeight);
        else if (v.type == "ih")
          instrumentHeight = length(v, msg::kInstrumentHeight);
        else if (v.type == "20")
          layout.information = blockPosition(place, v);
        else if (v.type == "21")
          layout.code = blockPosition(place, v);
        else if (v.type == "22")
          layout.point = blockPosition(place, v);
      }
      const std::string_view note = trimmed(block);
      if (!note.empty()) file.records.push_back(Note{line.number, std::string(note)});
      continue;
    }
    const bool pointLine = (kind.size() == 3 && kind.substr(0, 2) == "PI") || kind == "KD" || kind == "KR";
    if (!pointLine) refuse(place, msg::kUnknownRecord);

    // The parts of the information block, each up to the next part.
    auto part = [&](std::size_t first, std::size_t count) { return column(block, first, count); };
    const std::string name(part(layout.point, 12));
    const std::string code(part(layout.code, 5));
    const std::string_view information = part(layout.information, 7);

    std::optional<double> slope, level, horizontal, zenith, north, east, height;
    for (const Value& v : values) {
      if (v.type.empty()) continue;
      if (v.type == "SD")
        slope = length(v, msg::kSlope);
      else if (v.type == "HD")
        level = length(v, msg::kLevel);
      else if (v.type == "Hz")
        horizontal = angle(v, msg::kHorizontal);
      else if (v.type == "V1")
        zenith = angle(v, msg::kZenith);
      else if (v.type == "X" || v.type == "x" || v.type == "N" || v.type == "n")
        north = length(v, msg::kNorth);
      else if (v.type == "Y" || v.type == "y" || v.type == "E" || v.type == "e")
        east = length(v, msg::kEast);
      else if (v.type == "Z" || v.type == "h")
        height = length(v, msg::kHeight);
      else if (v.type == "th")
        targetHeight = length(v, msg::kTargetHeight);
      else if (v.type == "ih")
        instrumentHeight = length(v, msg::kInstrumentHeight);
      else if (v.type[0] == 'V')
        refuse(place, msg::verticalNotZenith(v.type));
      else
        ++skipped;
    }
    if (name.empty()) refuse(place, msg::kNoPointName);

    if (information == "S") {
      SetUp setUp;
      setUp.line = line.number;
      setUp.station = name;
      setUp.northX = north;
      setUp.eastY = east;
      setUp.heightH = height;
      setUp.instrumentHeightM = instrumentHeight;
      setUp.code = code;
      setUpIndex = file.records.size();
      file.records.push_back(std::move(setUp));
    } else if (horizontal) {
      if (!setUpIndex) refuse(place, msg::kNoSetUp);
      Sighting sighting;
      sighting.line = line.number;
      sighting.point = name;
      sighting.horizontalDeg = normalDegrees(*horizontal);
      sighting.zenithDeg = zenith;
      sighting.slopeDistanceM = slope;
      sighting.horizontalDistanceM = level;
      sighting.targetHeightM = targetHeight;
      sighting.code = code;
      file.records.push_back(std::move(sighting));
    } else if (north || east || height) {
      CoordinateRecord point;
      point.line = line.number;
      point.point = name;
      point.northX = north;
      point.eastY = east;
      point.heightH = height;
      point.code = code;
      file.records.push_back(std::move(point));
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) file.log.push_back(msg::skippedRecords(skipped));
  return file;
}

}  // namespace tessarel::raw
