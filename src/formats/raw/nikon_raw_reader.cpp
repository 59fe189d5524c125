// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/nikon_raw_reader.h"

#include <optional>
#include <string>

#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

constexpr std::string_view kHeader = "CO,Nikon RAW data format V";

// "CO,Angle Units: Gons" -> "Gons" when the comment has that key.
std::optional<std::string_view> setting(std::string_view text, std::string_view key) {
  if (text.substr(0, 3) != "CO,") return std::nullopt;
  const std::string_view body = trimmed(text.substr(3));
  if (body.substr(0, key.size()) != key) return std::nullopt;
  return trimmed(body.substr(key.size()));
}

}  // namespace

bool detectNikonRaw(std::string_view bytes) {
  for (const TextLine& line : textLines(bytes.substr(0, 4096))) {
    if (line.number > 5) break;
    if (trimmed(line.text).substr(0, kHeader.size()) == kHeader) return true;
  }
  return false;
}

RawFile readNikonRaw(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  AngleUnit angleUnit = AngleUnit::degrees;
  LengthUnit lengthUnit = LengthUnit::metre;
  bool horizonVertical = false;
  bool southAzimuth = false;
  bool eastFirst = false;
  bool version2 = false;
  bool anglesDeclared = false, lengthsDeclared = false;
  std::string backsightPoint;
  bool haveSetUp = false;
  std::size_t skipped = 0;
  file.format = "Nikon RAW";

  for (const TextLine& line : textLines(bytes)) {
    const RecordPlace place{fileName, line.number, line.text};
    const std::string_view text = trimmed(line.text);
    if (text.empty()) continue;
    if (hasControlBytes(text)) refuse(place, msg::kBinary);
    const std::vector<std::string_view> f = splitFields(text, ',');
    const std::string_view type = f.front();
    auto at = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
    auto length = [&](std::size_t i, std::string_view what) -> std::optional<double> {
      if (at(i).empty()) return std::nullopt;
      if (!lengthsDeclared) {
        file.log.push_back(msg::unitsAssumed("метры"));
        lengthsDeclared = true;
      }
      sayConversion(file, lengthUnit);
      return lengthMetres(place, at(i), lengthUnit, what);
    };
    auto angle = [&](std::size_t i, std::string_view what) {
      if (!anglesDeclared) {
        file.log.push_back(msg::unitsAssumed("десятичные градусы"));
        anglesDeclared = true;
      }
      sayConversion(file, angleUnit);
      return angleDegrees(place, at(i), angleUnit, what);
    };

    if (type == "CO") {
      if (text.substr(0, kHeader.size()) == kHeader) {
        version2 = text.substr(kHeader.size()).substr(0, 1) == "2";
        file.format = "Nikon RAW " + std::string(text.substr(kHeader.size() - 1));
      } else if (const auto unit = setting(text, "Dist Units:")) {
        if (*unit == "Metres" || *unit == "Meters")
          lengthUnit = LengthUnit::metre;
        else if (*unit == "Feet" || *unit == "Int. Feet")
          lengthUnit = LengthUnit::foot;
        else if (*unit == "US Feet" || *unit == "US feet")
          lengthUnit = LengthUnit::usFoot;
        else
          refuse(place, msg::unknownUnit(msg::kLengthUnits, *unit));
        lengthsDeclared = true;
      } else if (const auto angles = setting(text, "Angle Units:")) {
        if (*angles == "Degrees")
          angleUnit = AngleUnit::degrees;
        else if (*angles == "DDDMMSS" || *angles == "DMS")
          angleUnit = AngleUnit::dms;
        else if (*angles == "Gons" || *angles == "Grads")
          angleUnit = AngleUnit::gon;
        else if (*angles == "Mils")
          angleUnit = AngleUnit::mil;
        else
          refuse(place, msg::unknownUnit(msg::kAngleUnits, *angles));
        anglesDeclared = true;
      } else if (const auto zeroVa = setting(text, "Zero VA:")) {
        if (*zeroVa != "Zenith" && *zeroVa != "Horizon")
          refuse(place, msg::unknownUnit(msg::kVerticalZero, *zeroVa));
        horizonVertical = *zeroVa == "Horizon";
      } else if (const auto zeroAzimuth = setting(text, "Zero azimuth:")) {
        if (*zeroAzimuth != "North" && *zeroAzimuth != "South")
          refuse(place, msg::unknownUnit(msg::kAzimuth, *zeroAzimuth));
        southAzimuth = *zeroAzimuth == "South";
      } else if (const auto order = setting(text, "Coord Order:")) {
        if (*order != "NEZ" && *order != "ENZ") refuse(place, msg::unknownUnit(msg::kCoordinateOrder, *order));
        eastFirst = *order == "ENZ";
      } else {
        file.records.push_back(Note{line.number, std::string(text.size() > 3 ? trimmed(text.substr(3)) : "")});
      }
    } else if (type == "ST") {
      // 2.00: ST,stn,id,bs,id,hi,az,ha; older: ST,stn,bs,hi,az,ha.
      const bool withIds = version2 || f.size() >= 8;
      SetUp setUp;
      setUp.line = line.number;
      setUp.station = std::string(at(1));
      if (setUp.station.empty()) refuse(place, msg::kNoPointName);
      const std::size_t bs = withIds ? 3 : 2, hi = withIds ? 5 : 3, az = withIds ? 6 : 4, ha = withIds ? 7 : 5;
      backsightPoint = std::string(at(bs));
      setUp.instrumentHeightM = length(hi, msg::kInstrumentHeight);
      if (!backsightPoint.empty() && !at(az).empty()) {
        double orientation = angle(az, msg::kAzimuth) - (at(ha).empty() ? 0.0 : angle(ha, msg::kHorizontal));
        if (southAzimuth) {
          orientation += 180;
          sayOnce(file, msg::kFromSouthAzimuth);
        }
        setUp.orientationDeg = normalDegrees(orientation);
      }
      file.records.push_back(std::move(setUp));
      haveSetUp = true;
    } else if (type == "F1" || type == "F2" || type == "BS" || type == "SS" || type == "CP") {
      if (!haveSetUp) refuse(place, msg::kNoSetUp);
      // Field positions after the record type: pt, [id], ht, sd, ha, va, time, code.
      const std::size_t shift = (type == "CP" && (version2 || f.size() >= 9)) ? 1 : 0;
      Sighting sighting;
      sighting.line = line.number;
      sighting.point = std::string(at(1));
      if (sighting.point.empty() && type != "SS" && type != "CP") {
        // A reading to the backsight of a set-up that names none: an
        // orientation by angle alone, with nothing to compute from.
        if (backsightPoint.empty()) {
          ++skipped;
          continue;
        }
        sighting.point = backsightPoint;
      }
      if (sighting.point.empty()) refuse(place, msg::kNoPointName);
      sighting.targetHeightM = length(2 + shift, msg::kTargetHeight);
      sighting.slopeDistanceM = length(3 + shift, msg::kSlope);
      sighting.horizontalDeg = normalDegrees(angle(4 + shift, msg::kHorizontal));
      if (!at(5 + shift).empty()) {
        const double vertical = angle(5 + shift, msg::kZenith);
        sighting.zenithDeg = horizonVertical ? 90 - vertical : vertical;
        if (horizonVertical) sayOnce(file, msg::kFromElevation);
      }
      sighting.face = type == "F1" ? Face::left : type == "F2" ? Face::right : Face::unknown;
      sighting.backsight = type == "BS" || (!backsightPoint.empty() && sighting.point == backsightPoint);
      if (type == "SS" || type == "CP") sighting.code = std::string(at(7 + shift));
      file.records.push_back(std::move(sighting));
    } else if (type == "UP" || type == "MP" || type == "CC" || type == "RE") {
      const bool withId = version2 || f.size() >= 7;
      const std::size_t first = withId ? 3 : 2;
      CoordinateRecord point;
      point.line = line.number;
      point.point = std::string(at(1));
      if (point.point.empty()) refuse(place, msg::kNoPointName);
      const auto a = length(first, eastFirst ? msg::kEast : msg::kNorth);
      const auto b = length(first + 1, eastFirst ? msg::kNorth : msg::kEast);
      point.northX = eastFirst ? b : a;
      point.eastY = eastFirst ? a : b;
      point.heightH = length(first + 2, msg::kHeight);
      point.code = std::string(at(first + 3));
      file.records.push_back(std::move(point));
    } else if (type == "SO" || type == "SY") {
      ++skipped;
    } else {
      refuse(place, msg::kUnknownRecord);
    }
  }
  if (skipped > 0) file.log.push_back(msg::skippedRecords(skipped));
  return file;
}

}  // namespace tessarel::raw
