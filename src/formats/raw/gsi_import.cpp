// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gsi_import.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/angles.h"
#include "formats/catalog.h"
#include "formats/fields.h"
#include "formats/raw/gsi_blocks.h"

namespace tessarel::gsi {
namespace {

// The zero place every imported station gets, in whole degrees.
constexpr double kZeroPlaceDeg = 90;

struct Station {
  std::size_t line = 0;
  std::string name;
  bool fromSetUp = false;
  bool hasCoordinates = false;
  std::optional<Length> instrumentHeight;
  std::size_t heightFromRowLine = 0;  // the measurement block that gave the height
  std::size_t heightChangeLine = 0;   // the first block with another height
  std::vector<Sighting> sightings;
};

bool validStationName(std::string_view name) {
  if (name.empty() || name.size() > kNameWidth) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

// A horizontal reading in [0, 360) split for writing; a reading that rounds
// up to the full circle is 0.
Dms circleReading(double degrees, int secondsDecimals) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0) reduced += 360;
  Dms dms = DegreesToDmsRounded(reduced, secondsDecimals);
  if (dms.degrees >= 360) dms.degrees -= 360;
  return dms;
}

std::size_t secondsWidth(int decimals) { return decimals > 0 ? 4 + static_cast<std::size_t>(decimals) : 3; }

Row& angleFields(Row& row, const Dms& dms, int decimals) {
  return row.number(dms.degrees, 4, 0)
      .number(dms.minutes, 3, 0)
      .number(dms.seconds, secondsWidth(decimals), decimals);
}

// A measurement row with the horizontal reading reduced by the backsight's.
std::string observationLine(const Sighting& s, const Sighting& backsight) {
  const int hzDecimals = std::max(s.horizontal.secondsDecimals, backsight.horizontal.secondsDecimals);
  const Length target = s.reflectorHeight.value_or(Length{});
  Row row;
  row.name(s.name);
  angleFields(row, circleReading(s.horizontal.degrees - backsight.horizontal.degrees, hzDecimals), hzDecimals);
  row.number(s.slope.metres, 10, s.slope.decimals).number(target.metres, 8, target.decimals);
  angleFields(row, DegreesToDmsRounded(s.zenith.degrees, s.zenith.secondsDecimals), s.zenith.secondsDecimals);
  return std::move(row).str();
}

std::string dmsText(const Dms& dms, int decimals) {
  return Row().number(dms.degrees, 0, 0).number(dms.minutes, 0, 0).number(dms.seconds, 0, decimals).str();
}

class Importer {
 public:
  Importer(std::string_view fileName, std::string_view stationName)
      : fileName_(fileName), stationName_(stationName) {}

  ImportResult run(const Records& records) {
    for (const Record& record : records.records) {
      if (const auto* setUp = std::get_if<SetUp>(&record)) openStation(*setUp);
      if (const auto* sighting = std::get_if<Sighting>(&record)) addSighting(*sighting);
      if (const auto* point = std::get_if<PointRecord>(&record))
        catalogRow(point->name, point->northM, point->eastM, point->heightM);
    }
    if (rows_ == 0) throw CommandError(msg::gsiNothingToImport(fileName_));

    ImportResult result;
    std::vector<std::string> stationLog;
    for (const Station& station : stations_) writeStation(station, result, stationLog);

    result.log.push_back(msg::gsiLogSource(fileName_, records.lines, records.blocks, formatName(records)));
    result.log.push_back(msg::gsiLogCounts(result.stations, result.rows, result.tasks));
    result.log.insert(result.log.end(), stationLog.begin(), stationLog.end());
    notes(records, result.log);
    if (!catalogRows_.empty()) {
      result.log.emplace_back(msg::kGsiLogCatalogRows);
      result.log.insert(result.log.end(), catalogRows_.begin(), catalogRows_.end());
    }
    return result;
  }

 private:
  void openStation(const SetUp& setUp) {
    Station station;
    station.line = setUp.line;
    station.name = setUp.name;
    station.fromSetUp = true;
    station.hasCoordinates = setUp.hasCoordinates();
    station.instrumentHeight = setUp.instrumentHeight;
    stations_.push_back(std::move(station));
    if (setUp.hasCoordinates()) catalogRow(setUp.name, setUp.northM, setUp.eastM, setUp.heightM);
  }

  void addSighting(const Sighting& s) {
    if (stations_.empty()) {
      Station station;
      station.line = s.line;
      station.name = stationName_;
      stations_.push_back(std::move(station));
    }
    Station& station = stations_.back();
    if (s.instrumentHeight) {
      if (!station.instrumentHeight) {
        station.instrumentHeight = s.instrumentHeight;
        station.heightFromRowLine = s.line;
      } else if (station.heightChangeLine == 0 && s.instrumentHeight->metres != station.instrumentHeight->metres) {
        station.heightChangeLine = s.line;
      }
    }
    if (!s.reflectorHeight) ++noReflectorHeight_;
    if (s.slopeFromLevel) ++slopeFromLevel_;
    station.sightings.push_back(s);
    ++rows_;
  }

  void catalogRow(const std::string& name, std::optional<double> north, std::optional<double> east,
                  std::optional<double> height) {
    const NamedPoint point{name, {north.value_or(0), east.value_or(0), height.value_or(0)}};
    std::string row = catalog::normalisedRow(point);
    if (!north || !east || !height) row += msg::kGsiCoordinatesIncomplete;
    catalogRows_.push_back(std::move(row));
  }

  void writeStation(const Station& station, ImportResult& result, std::vector<std::string>& log) const {
    if (station.sightings.empty()) {
      log.push_back(msg::gsiLogSetUpWithoutRows(station.name, station.line));
      return;
    }
    const Length height = station.instrumentHeight.value_or(Length{});
    const Sighting& backsight = station.sightings.front();
    const bool task = station.fromSetUp && !station.hasCoordinates && station.sightings.size() == 2;
    if (task) {
      files::Lines& out = result.taskLines;
      if (!out.empty()) out.emplace_back();
      out.push_back(Row().name(backsight.name).literal("   0  0  0").str());
      out.push_back(observationLine(station.sightings[1], backsight));
      out.push_back(Row()
                        .name(station.name)
                        .number(height.metres, 7, height.decimals)
                        .number(kZeroPlaceDeg, 6, 0)
                        .number(0, 3, 0)
                        .number(0, 3, 0)
                        .str());
      ++result.tasks;
      log.push_back(msg::gsiLogTask(station.name, station.line, backsight.name, station.sightings[1].name));
    } else {
      files::Lines& out = result.fieldLines;
      if (!out.empty()) out.emplace_back();
      out.push_back(Row().name(station.name).str());
      out.push_back(Row()
                        .number(height.metres, 6, height.decimals)
                        .number(kZeroPlaceDeg, 7, 0)
                        .number(0, 3, 0)
                        .number(0, 3, 0)
                        .str());
      out.push_back(Row().name(backsight.name).str());
      for (const Sighting& s : station.sightings) out.push_back(observationLine(s, backsight));
      ++result.stations;
      result.rows += station.sightings.size();
      log.push_back(msg::gsiLogStation(station.name, station.line, backsight.name, station.sightings.size()));
    }

    if (!station.fromSetUp) log.push_back(msg::gsiLogUnnamedStation(station.name));
    const int decimals = backsight.horizontal.secondsDecimals;
    const Dms zero = circleReading(backsight.horizontal.degrees, decimals);
    if (zero.degrees != 0 || zero.minutes != 0 || zero.seconds != 0)
      log.push_back(msg::gsiLogReduced(dmsText(zero, decimals)));
    if (!station.instrumentHeight)
      log.emplace_back(msg::kGsiLogNoHeight);
    else if (station.heightFromRowLine != 0)
      log.push_back(msg::gsiLogHeightFromRows(station.heightFromRowLine));
    if (station.heightChangeLine != 0) log.push_back(msg::gsiLogHeightChanged(station.heightChangeLine));
  }

  static std::string_view formatName(const Records& records) {
    if (records.gsi8 && records.gsi16) return msg::kGsiFormatBoth;
    return records.gsi16 ? msg::kGsiFormat16 : msg::kGsiFormat8;
  }

  void notes(const Records& records, std::vector<std::string>& log) const {
    std::string units;
    for (char unit : records.angleUnits) {
      if (!units.empty()) units += ", ";
      units += unit == '2'   ? msg::kGsiUnitGon
               : unit == '3' ? msg::kGsiUnitDecimal
               : unit == '4' ? msg::kGsiUnitSexagesimal
                             : msg::kGsiUnitMil;
    }
    log.push_back(msg::gsiLogAngleUnits(units));
    log.emplace_back(msg::kGsiLogZeroPlace);
    if (records.feet) log.emplace_back(msg::kGsiLogFeet);
    if (slopeFromLevel_ > 0) log.push_back(msg::gsiLogSlopeFromLevel(slopeFromLevel_));
    if (noReflectorHeight_ > 0) log.push_back(msg::gsiLogNoReflectorHeight(noReflectorHeight_));
    if (records.skippedBlocks > 0) log.push_back(msg::gsiLogSkippedBlocks(records.skippedBlocks));
    if (records.unknownWords > 0) {
      std::string indices;
      for (int index : records.unknownIndices) indices += (indices.empty() ? "" : ", ") + std::to_string(index);
      log.push_back(msg::gsiLogUnknownWords(records.unknownWords, indices));
    }
    if (!records.corrections.empty()) {
      std::string words;
      for (const std::string& word : records.corrections) words += (words.empty() ? "" : " ") + word;
      log.push_back(msg::gsiLogCorrections(words));
    }
  }

  std::string_view fileName_;
  std::string stationName_;
  std::vector<Station> stations_;
  std::vector<std::string> catalogRows_;
  std::size_t rows_ = 0;
  std::size_t noReflectorHeight_ = 0;
  std::size_t slopeFromLevel_ = 0;
};

}  // namespace

ImportResult importGsi(std::string_view bytes, std::string_view fileName, std::string_view stationName) {
  if (!validStationName(stationName)) throw CommandError(msg::gsiBadStationName(stationName));
  const Records records = readRecords(bytes, fileName);
  return Importer(fileName, stationName).run(records);
}

}  // namespace tessarel::gsi
