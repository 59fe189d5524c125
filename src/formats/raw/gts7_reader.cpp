// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gts7_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

constexpr std::array<std::string_view, 16> kKeywords = {
    "UNITS", "STN", "XYZ", "BKB", "BS", "FS", "SS", "SD", "HD", "HV", "CD", "PNT", "JOB", "NOTE", "DATE", "TIME"};

// The keyword and the rest of a line: "STN 1,1.500,CP" -> {"STN", "1,1.500,CP"}.
std::pair<std::string_view, std::string_view> keywordOf(std::string_view text) {
  const std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), trimmed(text.substr(blank))};
}

bool isKeyword(std::string_view word) {
  return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

}  // namespace

bool detectGts7(std::string_view bytes) {
  bool station = false;
  std::size_t records = 0;
  for (const TextLine& line : textLines(bytes.substr(0, 4096))) {
    if (line.number > 40) break;
    const std::string_view text = trimmed(line.text);
    if (text.empty()) continue;
    const auto [keyword, rest] = keywordOf(text);
    if (!isKeyword(keyword)) return false;
    if (keyword == "STN") station = true;
    ++records;
  }
  return station && records >= 2;
}

RawFile readGts7(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  file.format = "Topcon GTS-7";
  AngleUnit angleUnit = AngleUnit::dms;
  LengthUnit lengthUnit = LengthUnit::metre;
  bool unitsDeclared = false;
  std::string backsightPoint;
  std::optional<std::size_t> setUpIndex, lastPointIndex, sightIndex;
  // The last BS/FS/SS record waits for its readings.
  struct PendingSight {
    std::size_t line = 0;
    std::string point, code;
    std::optional<double> targetHeight;
    bool backsight = false;
  };
  std::optional<PendingSight> pending;

  for (const TextLine& line : textLines(bytes)) {
    const RecordPlace place{fileName, line.number, line.text};
    const std::string_view text = trimmed(line.text);
    if (text.empty()) continue;
    if (hasControlBytes(text)) refuse(place, msg::kBinary);
    const auto [keyword, rest] = keywordOf(text);
    if (!isKeyword(keyword)) refuse(place, msg::kUnknownRecord);
    const std::vector<std::string_view> f = splitFields(rest, ',');
    auto at = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
    auto units = [&] {
      if (!unitsDeclared) {
        file.log.push_back(msg::unitsAssumed("метры и градусы ГГГ.ММСС"));
        unitsDeclared = true;
      }
    };
    auto length = [&](std::size_t i, std::string_view what) -> std::optional<double> {
      if (at(i).empty()) return std::nullopt;
      units();
      sayConversion(file, lengthUnit);
      return lengthMetres(place, at(i), lengthUnit, what);
    };
    auto angle = [&](std::size_t i, std::string_view what) {
      units();
      sayConversion(file, angleUnit);
      return angleDegrees(place, at(i), angleUnit, what);
    };
    auto name = [&](std::size_t i) {
      if (at(i).empty()) refuse(place, msg::kNoPointName);
      return std::string(at(i));
    };

    if (keyword == "UNITS") {
      if (at(0) == "M")
        lengthUnit = LengthUnit::metre;
      else if (at(0) == "F")
        lengthUnit = LengthUnit::foot;
      else if (at(0) == "USF")
        lengthUnit = LengthUnit::usFoot;
      else
        refuse(place, msg::unknownUnit(msg::kLengthUnits, at(0)));
      if (at(1) == "D")
        angleUnit = AngleUnit::degrees;
      else if (at(1) == "DMS")
        angleUnit = AngleUnit::dms;
      else if (at(1) == "G")
        angleUnit = AngleUnit::gon;
      else if (at(1) == "MIL")
        angleUnit = AngleUnit::mil;
      else
        refuse(place, msg::unknownUnit(msg::kAngleUnits, at(1)));
      unitsDeclared = true;
    } else if (keyword == "STN") {
      SetUp setUp;
      setUp.line = line.number;
      setUp.station = name(0);
      setUp.instrumentHeightM = length(1, msg::kInstrumentHeight);
      setUp.code = std::string(at(2));
      backsightPoint.clear();
      pending.reset();
      setUpIndex = file.records.size();
      lastPointIndex = setUpIndex;
      sightIndex.reset();
      file.records.push_back(std::move(setUp));
    } else if (keyword == "XYZ") {
      if (!lastPointIndex) refuse(place, msg::kNoPointName);
      const auto x = length(0, msg::kNorth), y = length(1, msg::kEast), z = length(2, msg::kHeight);
      std::visit(
          [&](auto& record) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, Note>) {
              record.northX = x;
              record.eastY = y;
              record.heightH = z;
            }
          },
          file.records[*lastPointIndex]);
    } else if (keyword == "BKB") {
      if (!setUpIndex) refuse(place, msg::kNoSetUp);
      backsightPoint = name(0);
      const double azimuth = angle(1, msg::kAzimuth);
      const double circle = at(2).empty() ? 0.0 : angle(2, msg::kHorizontal);
      std::get<SetUp>(file.records[*setUpIndex]).orientationDeg = normalDegrees(azimuth - circle);
    } else if (keyword == "BS" || keyword == "FS" || keyword == "SS") {
      if (!setUpIndex) refuse(place, msg::kNoSetUp);
      pending =
          PendingSight{line.number, name(0), std::string(at(2)), length(1, msg::kTargetHeight), keyword == "BS"};
      if (keyword == "BS" && backsightPoint.empty()) backsightPoint = pending->point;
      sightIndex.reset();
    } else if (keyword == "SD" || keyword == "HD" || keyword == "HV") {
      if (!pending) refuse(place, msg::kNoPointName);
      Sighting sighting;
      sighting.line = line.number;
      sighting.point = pending->point;
      sighting.code = pending->code;
      sighting.targetHeightM = pending->targetHeight;
      sighting.backsight = pending->backsight || sighting.point == backsightPoint;
      sighting.horizontalDeg = normalDegrees(angle(0, msg::kHorizontal));
      if (keyword == "HD") {
        sighting.horizontalDistanceM = length(1, msg::kLevel);
        if (!sighting.horizontalDistanceM) refuse(place, msg::missingField(msg::kLevel));
      } else {
        sighting.zenithDeg = angle(1, msg::kZenith);
        if (keyword == "SD") {
          sighting.slopeDistanceM = length(2, msg::kSlope);
          if (!sighting.slopeDistanceM) refuse(place, msg::missingField(msg::kSlope));
        }
      }
      // A second reading of the same sight (the other face) reuses its names.
      sightIndex = file.records.size();
      lastPointIndex = sightIndex;
      file.records.push_back(std::move(sighting));
    } else if (keyword == "CD") {
      if (!sightIndex) refuse(place, msg::kNoPointName);
      std::get<Sighting>(file.records[*sightIndex]).code = std::string(rest);
    } else if (keyword == "PNT") {
      CoordinateRecord point;
      point.line = line.number;
      point.point = name(0);
      point.northX = length(1, msg::kNorth);
      point.eastY = length(2, msg::kEast);
      point.heightH = length(3, msg::kHeight);
      point.code = std::string(at(4));
      lastPointIndex = file.records.size();
      file.records.push_back(std::move(point));
    } else {
      file.records.push_back(Note{line.number, std::string(text)});
    }
  }
  return file;
}

}  // namespace tessarel::raw
