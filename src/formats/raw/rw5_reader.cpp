// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/rw5_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "formats/raw/raw_messages.h"
#include "formats/raw/raw_text.h"

namespace tessarel::raw {
namespace {

// The record types of the format; those not needed for a survey by a total
// station (GPS positions and their details, off-centre shots) are skipped
// and counted.
constexpr std::array<std::string_view, 21> kRecordTypes = {"JB", "MO", "OC", "BK", "LS", "SS", "TR",
                                                           "BD", "BR", "FD", "FR", "SP", "PT", "DS",
                                                           "OF", "GS", "G0", "G1", "G2", "G3", "GPS"};
constexpr std::array<std::string_view, 7> kSkipped = {"OF", "GS", "G0", "G1", "G2", "G3", "GPS"};

bool isRecordType(std::string_view type) {
  return std::find(kRecordTypes.begin(), kRecordTypes.end(), type) != kRecordTypes.end();
}

// A record: its type, its header-value fields and the note after "--".
struct Rw5Record {
  std::string_view type;
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  std::string_view note;
  bool hasNote = false;

  std::optional<std::string_view> field(std::string_view header) const {
    for (const auto& [name, value] : fields)
      if (name == header) return value;
    return std::nullopt;
  }
};

bool isSkipped(std::string_view type) {
  return std::find(kSkipped.begin(), kSkipped.end(), type) != kSkipped.end();
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Splits a field into its header and value: N and E are one letter (the
// value may follow a blank), every other header two.
std::optional<std::pair<std::string_view, std::string_view>> splitField(std::string_view field) {
  if (field.size() < 2 || !isUpper(field[0])) return std::nullopt;
  const char second = field[1];
  if ((field[0] == 'N' || field[0] == 'E') && !isUpper(second))
    return {{field.substr(0, 1), trimmed(field.substr(1))}};
  if (!isUpper(second)) return std::nullopt;
  return {{field.substr(0, 2), trimmed(field.substr(2))}};
}

std::optional<Rw5Record> parseRecord(std::string_view text) {
  Rw5Record record;
  std::string_view body = text;
  const std::size_t noteAt = body.find(",--");
  if (noteAt != std::string_view::npos) {
    record.note = trimmed(body.substr(noteAt + 3));
    record.hasNote = true;
    body = body.substr(0, noteAt);
  }
  const std::vector<std::string_view> parts = splitFields(body, ',');
  record.type = parts.front();
  if (!isRecordType(record.type)) return std::nullopt;
  if (isSkipped(record.type)) return record;  // its fields are not read
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    const auto field = splitField(parts[i]);
    if (!field) return std::nullopt;
    record.fields.push_back(*field);
  }
  return record;
}

}  // namespace

bool detectRw5(std::string_view bytes) {
  bool anchor = false;
  std::size_t records = 0;
  for (const TextLine& line : textLines(bytes.substr(0, 8192))) {
    const std::string_view text = trimmed(line.text);
    if (text.empty() || text.substr(0, 2) == "--") continue;
    if (line.number > 40) break;
    const auto record = parseRecord(text);
    if (!record) return false;
    ++records;
    const std::string_view type = record->type;
    if ((type == "JB" && record->field("NM")) || (type == "MO" && record->field("AD")) ||
        (type == "OC" && record->field("OP")) || (type == "SP" && record->field("PN")))
      anchor = true;
  }
  return anchor && records > 0;
}

RawFile readRw5(std::string_view bytes, std::string_view fileName) {
  RawFile file;
  file.format = "Carlson RW5";
  AngleUnit angleUnit = AngleUnit::dms;
  LengthUnit lengthUnit = LengthUnit::foot;
  bool southAzimuth = false;
  bool unitsDeclared = false;
  std::optional<double> rodHeight;
  std::string backsightPoint;
  std::optional<std::size_t> setUpIndex;  // in file.records
  std::size_t skipped = 0;

  auto useUnits = [&] {
    if (!unitsDeclared) {
      file.log.push_back(msg::unitsAssumed("футы и градусы ГГГ.ММСС (MO по умолчанию)"));
      unitsDeclared = true;
    }
    sayConversion(file, angleUnit);
    sayConversion(file, lengthUnit);
  };

  for (const TextLine& line : textLines(bytes)) {
    const RecordPlace place{fileName, line.number, line.text};
    const std::string_view text = trimmed(line.text);
    if (text.empty()) continue;
    if (hasControlBytes(text)) refuse(place, msg::kBinary);
    if (text.substr(0, 2) == "--") {
      file.records.push_back(Note{line.number, std::string(trimmed(text.substr(2)))});
      continue;
    }
    const auto parsed = parseRecord(text);
    if (!parsed) refuse(place, msg::kUnknownRecord);
    const Rw5Record& record = *parsed;
    const std::string_view type = record.type;
    auto length = [&](std::string_view header, std::string_view what) -> std::optional<double> {
      const auto value = record.field(header);
      if (!value) return std::nullopt;
      useUnits();
      return lengthMetres(place, *value, lengthUnit, what);
    };
    auto angle = [&](std::string_view header, std::string_view what) -> std::optional<double> {
      const auto value = record.field(header);
      if (!value) return std::nullopt;
      useUnits();
      return angleDegrees(place, *value, angleUnit, what);
    };
    auto name = [&](std::string_view header) {
      const auto value = record.field(header);
      if (!value || value->empty()) refuse(place, msg::kNoPointName);
      return std::string(*value);
    };

    if (type == "MO") {
      const auto au = record.field("AU");
      const auto un = record.field("UN");
      const auto ad = record.field("AD");
      if (au) {
        if (*au == "0")
          angleUnit = AngleUnit::dms;
        else if (*au == "1")
          angleUnit = AngleUnit::gon;
        else
          refuse(place, msg::unknownUnit(msg::kAngleUnits, *au));
      }
      if (un) {
        if (*un == "0")
          lengthUnit = LengthUnit::foot;
        else if (*un == "1")
          lengthUnit = LengthUnit::metre;
        else if (*un == "2")
          lengthUnit = LengthUnit::usFoot;
        else
          refuse(place, msg::unknownUnit(msg::kLengthUnits, *un));
      }
      if (ad) {
        if (*ad != "0" && *ad != "1") refuse(place, msg::unknownUnit(msg::kAzimuth, *ad));
        southAzimuth = *ad == "1";
      }
      if (const auto scale = record.field("SF"); scale && number(place, *scale, "SF") != 1.0)
        file.log.push_back(msg::scaleNotApplied(*scale));
      unitsDeclared = true;
    } else if (type == "JB") {
      file.records.push_back(Note{line.number, std::string(text)});
    } else if (type == "OC") {
      SetUp setUp;
      setUp.line = line.number;
      setUp.station = name("OP");
      setUp.northX = length("N", msg::kNorth);
      setUp.eastY = length("E", msg::kEast);
      setUp.heightH = length("EL", msg::kHeight);
      setUp.code = std::string(record.note);
      backsightPoint.clear();
      setUpIndex = file.records.size();
      file.records.push_back(std::move(setUp));
    } else if (type == "LS") {
      if (const auto hi = length("HI", msg::kInstrumentHeight)) {
        if (!setUpIndex) refuse(place, msg::kNoSetUp);
        std::get<SetUp>(file.records[*setUpIndex]).instrumentHeightM = hi;
      }
      if (const auto hr = length("HR", msg::kTargetHeight)) rodHeight = hr;
    } else if (type == "BK") {
      if (!setUpIndex) refuse(place, msg::kNoSetUp);
      backsightPoint = record.field("BP") ? std::string(*record.field("BP")) : std::string();
      const auto azimuth = angle("BS", msg::kAzimuth);
      const auto circle = angle("BC", msg::kHorizontal);
      if (azimuth) {
        double orientation = *azimuth - circle.value_or(0.0);
        if (southAzimuth) {
          orientation += 180;
          sayOnce(file, msg::kFromSouthAzimuth);
        }
        std::get<SetUp>(file.records[*setUpIndex]).orientationDeg = normalDegrees(orientation);
      }
    } else if (type == "SS" || type == "TR" || type == "BD" || type == "BR" || type == "FD" || type == "FR") {
      const std::string station = name("OP");
      if (openSetUpFor(file, setUpIndex, line.number, station)) backsightPoint.clear();
      Sighting sighting;
      sighting.line = line.number;
      sighting.point = name("FP");
      if (const auto right = angle("AR", msg::kHorizontal))
        sighting.horizontalDeg = normalDegrees(*right);
      else if (const auto left = angle("AL", msg::kHorizontal))
        sighting.horizontalDeg = normalDegrees(-*left);
      else
        refuse(place, msg::missingField("AR (" + std::string(msg::kHorizontal) + ")"));
      if (const auto zenith = angle("ZE", msg::kZenith)) {
        sighting.zenithDeg = zenith;
      } else if (const auto elevation = angle("VA", msg::kZenith)) {
        sighting.zenithDeg = 90 - *elevation;
        sayOnce(file, msg::kFromElevation);
      }
      sighting.slopeDistanceM = length("SD", msg::kSlope);
      sighting.horizontalDistanceM = length("HD", msg::kLevel);
      sighting.targetHeightM = rodHeight;
      sighting.face = (type == "BD" || type == "FD")   ? Face::left
                      : (type == "BR" || type == "FR") ? Face::right
                                                       : Face::unknown;
      sighting.backsight =
          type == "BD" || type == "BR" || (!backsightPoint.empty() && sighting.point == backsightPoint);
      sighting.code = std::string(record.note);
      file.records.push_back(std::move(sighting));
    } else if (type == "SP" || type == "PT") {
      CoordinateRecord point;
      point.line = line.number;
      point.point = name("PN");
      point.northX = length("N", msg::kNorth);
      point.eastY = length("E", msg::kEast);
      point.heightH = length("EL", msg::kHeight);
      point.code = std::string(record.note);
      file.records.push_back(std::move(point));
    } else if (type == "DS") {
      file.records.push_back(Note{line.number, std::string(record.note)});
    } else if (isSkipped(type)) {
      ++skipped;
    }
  }
  if (skipped > 0) file.log.push_back(msg::skippedRecords(skipped));
  return file;
}

}  // namespace tessarel::raw
