// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/geodimeter_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

struct Label {
  int number = 0;
  std::string_view value;
};

// "7=107.1313" -> {7, "107.1313"}: one to three digits before '='.
std::optional<Label> parseLabel(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == 0 || equals == std::string_view::npos || equals > 3) return std::nullopt;
  int number = 0;
  for (char c : text.substr(0, equals)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return Label{number, trimmed(text.substr(equals + 1))};
}

}  // namespace

bool detectGeodimeter(std::string_view bytes) {
  std::size_t labels = 0;
  bool measurement = false;
  for (const TextLine& line : textLines(bytes.substr(0, 4096))) {
    if (line.number > 40) break;
    const std::string_view text = trimmed(line.text);
    if (text.empty()) continue;
    const auto label = parseLabel(text);
    if (!label) return false;
    ++labels;
    if (label->number == 2 || label->number == 5 || label->number == 7 || label->number == 37) measurement = true;
  }
  return labels >= 3 && measurement;
}

RawFile readGeodimeter(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  file.format = "Geodimeter ARE/JOB";
  const AngleUnit angleUnit = AngleUnit::gon;
  const LengthUnit lengthUnit = LengthUnit::metre;
  file.log.push_back(msg::unitsAssumed("гоны и метры"));
  std::optional<double> targetHeight;
  std::optional<std::size_t> setUpIndex;
  // The point being read: its record is finished when the next point,
  // station or note begins.
  std::optional<CoordinateRecord> point;
  std::optional<Sighting> sighting;
  bool stationOpen = false;  // coordinates now belong to the station
  // The reference object of the set-up (62): the backsight. Its coordinates
  // (37-39 after 62) are a point of their own, never the station's, and the
  // readings recorded with it (21, 11…) set up the circle: they are skipped.
  std::optional<CoordinateRecord> reference;
  std::string backsight;
  bool hasHorizontal = false;
  std::string pointText;  // the point's "5=" line, for its error
  std::size_t skipped = 0;

  auto finishPoint = [&] {
    if (reference) {
      file.records.push_back(std::move(*reference));
      reference.reset();
    }
    if (sighting) {
      if (!hasHorizontal)
        refuse({fileName, sighting->line, pointText},
               msg::missingField("7 (" + std::string(msg::kHorizontal) + ")"));
      sighting->targetHeightM = targetHeight;
      sighting->code = point->code;
      sighting->northX = point->northX;
      sighting->eastY = point->eastY;
      sighting->heightH = point->heightH;
      sighting->backsight = !backsight.empty() && sighting->point == backsight;
      file.records.push_back(std::move(*sighting));
    } else if (point) {
      file.records.push_back(std::move(*point));
    }
    point.reset();
    sighting.reset();
    hasHorizontal = false;
  };

  for (const TextLine& line : textLines(bytes)) {
    const RecordPlace place{fileName, line.number, line.text};
    const std::string_view text = trimmed(line.text);
    if (text.empty()) continue;
    if (hasControlBytes(text)) refuse(place, msg::kBinary);
    const auto label = parseLabel(text);
    if (!label) refuse(place, msg::kUnknownRecord);
    auto length = [&](std::string_view what) {
      sayConversion(file, lengthUnit);
      return lengthMetres(place, label->value, lengthUnit, what);
    };
    auto angle = [&](std::string_view what) {
      sayConversion(file, angleUnit);
      return angleDegrees(place, label->value, angleUnit, what);
    };
    auto current = [&]() -> SetUp& { return std::get<SetUp>(file.records[*setUpIndex]); };

    switch (label->number) {
      case 0:
      case 1:
        finishPoint();
        if (!label->value.empty()) file.records.push_back(Note{line.number, std::string(label->value)});
        break;
      case 2: {
        finishPoint();
        if (label->value.empty()) refuse(place, msg::kNoPointName);
        SetUp setUp;
        setUp.line = line.number;
        setUp.station = std::string(label->value);
        setUpIndex = file.records.size();
        file.records.push_back(std::move(setUp));
        stationOpen = true;
        backsight.clear();
        break;
      }
      case 62:
        finishPoint();
        if (!setUpIndex) refuse(place, msg::kNoSetUp);
        if (label->value.empty()) refuse(place, msg::kNoPointName);
        reference = CoordinateRecord{};
        reference->line = line.number;
        reference->point = std::string(label->value);
        backsight = reference->point;
        current().backsightPoint = backsight;
        stationOpen = false;
        break;
      case 21:
        // The circle reading set on the reference object.
        if (reference) {
          current().backsightCircleDeg = normalDegrees(angle(msg::kHorizontal));
          current().backsightCircleSecondsDecimals = 1;
        } else {
          ++skipped;
        }
        break;
      case 3:
        if (!setUpIndex) refuse(place, msg::kNoSetUp);
        current().instrumentHeightM = length(msg::kInstrumentHeight);
        break;
      case 5:
        finishPoint();
        if (label->value.empty()) refuse(place, msg::kNoPointName);
        point = CoordinateRecord{};
        point->line = line.number;
        point->point = std::string(label->value);
        pointText = std::string(text);
        stationOpen = false;
        break;
      case 4:
        if (point)
          point->code = std::string(label->value);
        else if (stationOpen)
          current().code = std::string(label->value);
        else
          ++skipped;
        break;
      case 6:
        targetHeight = length(msg::kTargetHeight);
        break;
      case 7:
      case 8:
      case 9:
      case 11: {
        if (!point && reference) {
          ++skipped;
          break;
        }
        if (!point) refuse(place, msg::kNoPointName);
        if (!setUpIndex) refuse(place, msg::kNoSetUp);
        if (!sighting) {
          sighting = Sighting{};
          sighting->line = point->line;
          sighting->point = point->point;
        }
        if (label->number == 7) {
          sighting->horizontalDeg = normalDegrees(angle(msg::kHorizontal));
          hasHorizontal = true;
        }
        if (label->number == 8) sighting->zenithDeg = angle(msg::kZenith);
        if (label->number == 9) sighting->slopeDistanceM = length(msg::kSlope);
        if (label->number == 11) sighting->horizontalDistanceM = length(msg::kLevel);
        break;
      }
      case 37:
      case 38:
      case 39: {
        const double value = length(label->number == 37   ? msg::kNorth
                                    : label->number == 38 ? msg::kEast
                                                          : msg::kHeight);
        std::optional<double>* target = nullptr;
        if (point)
          target = label->number == 37 ? &point->northX : label->number == 38 ? &point->eastY : &point->heightH;
        else if (reference)
          target = label->number == 37   ? &reference->northX
                   : label->number == 38 ? &reference->eastY
                                         : &reference->heightH;
        else if (stationOpen)
          target = label->number == 37   ? &current().northX
                   : label->number == 38 ? &current().eastY
                                         : &current().heightH;
        if (target)
          *target = value;
        else
          ++skipped;
        break;
      }
      default:
        ++skipped;
    }
  }
  finishPoint();
  if (skipped > 0) file.log.push_back(msg::skippedRecords(skipped));
  return file;
}

}  // namespace tessarel::raw
