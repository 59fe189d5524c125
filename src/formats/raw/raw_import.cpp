// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/raw_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/angles.h"
#include "formats/catalog.h"
#include "formats/fields.h"
#include "formats/raw/import_messages.h"

namespace tessarel::raw {
namespace {

// The zero place every imported station gets, in whole degrees.
constexpr double kZeroPlaceDeg = 90;
// Face pairs that differ by more than this are listed.
constexpr double kPairAngleSeconds = 30;
constexpr double kPairDistanceM = 0.010;
// Coordinates and heights of two set-ups of one station that differ by more
// than this (half a millimetre, below what a file records) are different.
constexpr double kSameM = 0.0005;

// A length with the decimals it is written with.
struct Length {
  double metres = 0;
  int decimals = 3;
};

// One row of a station: a sighting, or a face pair averaged into one.
struct Shot {
  const Sighting* sighting = nullptr;  // the first of the pair: name, line, code
  double horizontalDeg = 0;
  int horizontalDecimals = 1;
  double zenithDeg = kZeroPlaceDeg;
  int zenithDecimals = 1;
  Length slope;
  std::optional<Length> target;
  bool faceTwo = false;  // a face-II sighting without its face-I partner
  bool paired = false;
  const std::string& point() const { return sighting->point; }
};

struct Station {
  std::size_t line = 0;
  std::string name;
  const SetUp* setUp = nullptr;
  bool fromSetUp = false;
  bool hasCoordinates = false;
  std::optional<Length> instrumentHeight;
  std::size_t heightFromRowLine = 0;  // the sighting that gave the height
  std::size_t heightChangeLine = 0;   // the first sighting with another height
  std::vector<const Sighting*> sightings;
};

bool validStationName(std::string_view name) {
  if (name.empty() || name.size() > kNameWidth) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

// An angle in (-180°, 180°].
double wrapped(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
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

std::string dmsText(const Dms& dms, int decimals) {
  return Row().number(dms.degrees, 0, 0).number(dms.minutes, 0, 0).number(dms.seconds, 0, decimals).str();
}

// A measurement row with the horizontal reading less `zeroDeg`.
std::string observationLine(const Shot& s, double zeroDeg, int zeroDecimals) {
  const int hzDecimals = std::max(s.horizontalDecimals, zeroDecimals);
  const Length target = s.target.value_or(Length{});
  Row row;
  row.name(s.point());
  angleFields(row, circleReading(s.horizontalDeg - zeroDeg, hzDecimals), hzDecimals);
  row.number(s.slope.metres, 10, s.slope.decimals).number(target.metres, 8, target.decimals);
  angleFields(row, DegreesToDmsRounded(s.zenithDeg, s.zenithDecimals), s.zenithDecimals);
  return std::move(row).str();
}

bool anyCoordinate(const SetUp& setUp) { return setUp.northX || setUp.eastY || setUp.heightH; }
bool anyCoordinate(const CoordinateRecord& point) { return point.northX || point.eastY || point.heightH; }

bool differ(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return true;
  return a && std::fabs(*a - *b) > kSameM;
}

class Writer {
 public:
  Writer(const RawFile& file, std::string_view fileName, std::string_view stationName)
      : file_(file), fileName_(fileName), stationName_(stationName) {}

  ImportResult run() {
    for (const Record& record : file_.records) {
      if (const auto* setUp = std::get_if<SetUp>(&record)) {
        if (setUp->hasCoordinates()) known_.insert(setUp->station);
      } else if (const auto* point = std::get_if<CoordinateRecord>(&record)) {
        if (point->northX && point->eastY) known_.insert(point->point);
      }
    }
    for (const Record& record : file_.records) {
      if (const auto* setUp = std::get_if<SetUp>(&record)) openStation(*setUp);
      if (const auto* sighting = std::get_if<Sighting>(&record)) addSighting(*sighting);
      if (const auto* point = std::get_if<CoordinateRecord>(&record))
        if (anyCoordinate(*point))
          catalogRow(point->point, point->line, point->northX, point->eastY, point->heightH);
    }
    if (sightings_ == 0) throw CommandError(tessarel::msg::gsiNothingToImport(fileName_));

    ImportResult result;
    std::vector<std::string> stationLog;
    for (const Station& station : stations_) writeStation(station, result, stationLog);

    std::vector<std::string>& log = result.log;
    log = file_.log;
    log.push_back(tessarel::msg::gsiLogCounts(result.stations, result.rows, result.tasks));
    if (result.freeStations > 0) log.push_back(msg::freeStationCount(result.freeStations));
    log.insert(log.end(), stationLog.begin(), stationLog.end());
    log.insert(log.end(), file_.conversions.begin(), file_.conversions.end());
    log.emplace_back(tessarel::msg::kGsiLogZeroPlace);
    if (slopeFromLevel_ > 0) log.push_back(tessarel::msg::gsiLogSlopeFromLevel(slopeFromLevel_));
    if (noReflectorHeight_ > 0) log.push_back(tessarel::msg::gsiLogNoReflectorHeight(noReflectorHeight_));
    if (noZenith_ > 0) log.push_back(msg::noZenith(noZenith_));
    if (pairs_ > 0) log.push_back(msg::facePairs(pairs_));
    log.insert(log.end(), pairLog_.begin(), pairLog_.end());
    log.insert(log.end(), repeatLog_.begin(), repeatLog_.end());
    if (!catalogLog_.empty()) {
      log.emplace_back(tessarel::msg::kGsiLogCatalogRows);
      log.insert(log.end(), catalogLog_.begin(), catalogLog_.end());
    }

    if (!catalog_.empty()) {
      result.catalogLines.push_back(catalog::headerLine(catalog_.size()));
      for (const NamedPoint& point : catalog_) result.catalogLines.push_back(catalog::normalisedRow(point));
    }
    if (!instrument_.empty()) {
      result.instrumentLines.push_back(catalog::headerLine(instrument_.size()));
      for (const NamedPoint& point : instrument_) result.instrumentLines.push_back(catalog::normalisedRow(point));
    }
    return result;
  }

 private:
  void openStation(const SetUp& setUp) {
    Station station;
    station.line = setUp.line;
    station.name = setUp.station;
    station.fromSetUp = true;
    station.setUp = &setUp;
    station.hasCoordinates = anyCoordinate(setUp);
    if (setUp.instrumentHeightM)
      station.instrumentHeight = Length{*setUp.instrumentHeightM, setUp.instrumentHeightDecimals};
    stations_.push_back(std::move(station));

    auto [first, isNew] = setUps_.emplace(setUp.station, &setUp);
    if (!isNew) {
      const SetUp& before = *first->second;
      std::string differences;
      const auto add = [&](std::string_view what, const std::optional<double>& a, const std::optional<double>& b) {
        if (!differ(a, b)) return;
        std::string text(what);
        if (a && b) text += " " + fixedText((*b - *a) * 1000, 0) + " мм";
        differences += (differences.empty() ? "" : ", ") + text;
      };
      add("X", before.northX, setUp.northX);
      add("Y", before.eastY, setUp.eastY);
      add("H", before.heightH, setUp.heightH);
      add("i", before.instrumentHeightM, setUp.instrumentHeightM);
      if (!differences.empty())
        repeatLog_.push_back(msg::repeatedSetUp(setUp.station, before.line, setUp.line, differences));
      return;
    }
    if (anyCoordinate(setUp)) catalogRow(setUp.station, setUp.line, setUp.northX, setUp.eastY, setUp.heightH);
  }

  void addSighting(const Sighting& s) {
    if (stations_.empty()) {
      Station station;
      station.line = s.line;
      station.name = stationName_;
      stations_.push_back(std::move(station));
    }
    Station& station = stations_.back();
    if (s.instrumentHeightM) {
      if (!station.instrumentHeight) {
        station.instrumentHeight = Length{*s.instrumentHeightM, s.instrumentHeightDecimals};
        station.heightFromRowLine = s.line;
      } else if (station.heightChangeLine == 0 && *s.instrumentHeightM != station.instrumentHeight->metres) {
        station.heightChangeLine = s.line;
      }
    }
    station.sightings.push_back(&s);
    ++sightings_;
  }

  void catalogRow(const std::string& name, std::size_t line, std::optional<double> north,
                  std::optional<double> east, std::optional<double> height) {
    const NamedPoint point{name, {north.value_or(0), east.value_or(0), height.value_or(0)}, line};
    std::string row = catalog::normalisedRow(point);
    const bool complete = north && east && height;
    if (!complete) row += tessarel::msg::kGsiCoordinatesIncomplete;
    catalogLog_.push_back(std::move(row));
    if (!complete) return;
    const auto [at, isNew] = catalogIndex_.emplace(name, catalog_.size());
    if (isNew) {
      catalog_.push_back(point);
      return;
    }
    const NamedPoint& same = catalog_[at->second];
    if (std::fabs(same.point.x - *north) > kSameM || std::fabs(same.point.y - *east) > kSameM ||
        std::fabs(same.point.h - *height) > kSameM)
      repeatLog_.push_back(msg::pointCoordinatesDiffer(name, same.line, line));
  }

  Shot shotOf(const Sighting& s) {
    Shot shot;
    shot.sighting = &s;
    shot.horizontalDeg = s.horizontalDeg;
    shot.horizontalDecimals = s.horizontalSecondsDecimals;
    if (s.zenithDeg) {
      shot.zenithDeg = *s.zenithDeg;
      shot.zenithDecimals = s.zenithSecondsDecimals;
    } else {
      ++noZenith_;
      shot.zenithDecimals = 0;
    }
    if (s.slopeDistanceM) {
      shot.slope = {*s.slopeDistanceM, s.distanceDecimals};
    } else if (s.horizontalDistanceM) {
      // The horizontal distance is the slope distance times the sine of the
      // zenith distance (taken positive: in face II the zenith reading is
      // above 180°).
      const double sine = std::fabs(std::sin(toRadians(shot.zenithDeg)));
      if (sine < 1e-9)
        throw ReadError(tessarel::msg::gsiBadBlock(fileName_, s.line, tessarel::msg::kGsiZenithFlat));
      shot.slope = {*s.horizontalDistanceM / sine, s.distanceDecimals};
      ++slopeFromLevel_;
    }
    if (s.targetHeightM)
      shot.target = Length{*s.targetHeightM, s.targetHeightDecimals};
    else
      ++noReflectorHeight_;
    const Face face = s.face != Face::unknown ? s.face : shot.zenithDeg > 180 ? Face::right : Face::left;
    shot.faceTwo = face == Face::right;
    return shot;
  }

  // Averages a face-I and a face-II shot of one point into `into`.
  void average(Shot& into, const Shot& faceOne, const Shot& faceTwo, const Station& station) {
    const double dHz = wrapped(faceTwo.horizontalDeg - 180 - faceOne.horizontalDeg);
    const double zenithTwo = 360 - faceTwo.zenithDeg;
    const double dZenith = zenithTwo - faceOne.zenithDeg;
    const double dSlope = faceTwo.slope.metres - faceOne.slope.metres;
    Shot pair = faceOne;
    pair.horizontalDeg = faceOne.horizontalDeg + dHz / 2;
    pair.horizontalDecimals = std::max(faceOne.horizontalDecimals, faceTwo.horizontalDecimals);
    pair.zenithDeg = (faceOne.zenithDeg + zenithTwo) / 2;
    pair.zenithDecimals = std::max(faceOne.zenithDecimals, faceTwo.zenithDecimals);
    pair.slope = {(faceOne.slope.metres + faceTwo.slope.metres) / 2,
                  std::max(faceOne.slope.decimals, faceTwo.slope.decimals)};
    if (!pair.target) pair.target = faceTwo.target;
    pair.faceTwo = false;
    pair.paired = true;
    into = pair;
    ++pairs_;
    if (std::fabs(dHz) * 3600 > kPairAngleSeconds || std::fabs(dZenith) * 3600 > kPairAngleSeconds ||
        std::fabs(dSlope) > kPairDistanceM)
      pairLog_.push_back(msg::facePairDisagrees(station.name, faceOne.point(), faceOne.sighting->line,
                                                fixedText(dHz * 3600, 1), fixedText(dZenith * 3600, 1),
                                                fixedText(dSlope * 1000, 1)));
  }

  // The rows of a station, face pairs averaged.
  std::vector<Shot> shotsOf(const Station& station) {
    std::vector<Shot> shots;
    for (const Sighting* s : station.sightings) {
      Shot shot = shotOf(*s);
      const auto partner = std::find_if(shots.begin(), shots.end(), [&](const Shot& other) {
        return !other.paired && other.point() == shot.point() && other.faceTwo != shot.faceTwo;
      });
      if (partner == shots.end()) {
        shots.push_back(shot);
      } else if (shot.faceTwo) {
        average(*partner, *partner, shot, station);
      } else {
        const Shot faceTwo = *partner;
        average(*partner, shot, faceTwo, station);
      }
    }
    return shots;
  }

  void writeStation(const Station& station, ImportResult& result, std::vector<std::string>& log) {
    if (station.sightings.empty()) {
      log.push_back(tessarel::msg::gsiLogSetUpWithoutRows(station.name, station.line));
      return;
    }
    const std::vector<Shot> shots = shotsOf(station);
    const Length height = station.instrumentHeight.value_or(Length{});
    std::size_t backsightAt = 0;
    for (std::size_t i = 0; i < shots.size(); ++i)
      if (shots[i].sighting->backsight) {
        backsightAt = i;
        break;
      }
    const Shot& backsight = shots[backsightAt];
    // The circle reading the backsight would have in face I; or the one the
    // set-up records setting on its backsight, with which the instrument
    // oriented every later reading.
    const bool recordedOrientation = station.setUp && station.setUp->backsightCircleDeg &&
                                     !station.setUp->backsightPoint.empty();
    const double zeroDeg = recordedOrientation ? *station.setUp->backsightCircleDeg
                                               : backsight.horizontalDeg - (backsight.faceTwo ? 180 : 0);
    const int zeroDecimals =
        recordedOrientation ? station.setUp->backsightCircleSecondsDecimals : backsight.horizontalDecimals;
    const std::string& orientationPoint = recordedOrientation ? station.setUp->backsightPoint : backsight.point();

    std::set<std::string> known, knownWithDistance;
    if (station.fromSetUp && !station.hasCoordinates)
      for (const Shot& shot : shots)
        if (known_.count(shot.point()) > 0) {
          known.insert(shot.point());
          if (shot.slope.metres > 0) knownWithDistance.insert(shot.point());
        }
    const bool free = knownWithDistance.size() >= 2 || known.size() >= 3;
    const bool task = !free && station.fromSetUp && !station.hasCoordinates && shots.size() == 2;

    if (task) {
      const Shot& reflector = shots[1 - backsightAt];
      files::Lines& out = result.taskLines;
      if (!out.empty()) out.emplace_back();
      out.push_back(Row().name(backsight.point()).literal("   0  0  0").str());
      out.push_back(observationLine(reflector, zeroDeg, zeroDecimals));
      out.push_back(Row()
                        .name(station.name)
                        .number(height.metres, 7, height.decimals)
                        .number(kZeroPlaceDeg, 6, 0)
                        .number(0, 3, 0)
                        .number(0, 3, 0)
                        .str());
      ++result.tasks;
      log.push_back(tessarel::msg::gsiLogTask(station.name, station.line, backsight.point(), reflector.point()));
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
      out.push_back(Row().name(free ? std::string_view("*") : std::string_view(orientationPoint)).str());
      for (const Shot& shot : shots) {
        out.push_back(free ? observationLine(shot, 0, 0) : observationLine(shot, zeroDeg, zeroDecimals));
        codeLine(*shot.sighting, result.codeLines);
        // The instrument's coordinates of the row, in the rows' order: a
        // name sighted twice is compared occurrence by occurrence.
        const Sighting& s = *shot.sighting;
        if (s.northX && s.eastY && s.heightH) instrument_.push_back(NamedPoint{s.point, {*s.northX, *s.eastY, *s.heightH}});
      }
      ++result.stations;
      result.rows += shots.size();
      if (free) {
        ++result.freeStations;
        log.push_back(msg::freeStation(station.name, station.line, known.size(), shots.size()));
      } else {
        log.push_back(tessarel::msg::gsiLogStation(station.name, station.line, orientationPoint, shots.size()));
        if (recordedOrientation) log.push_back(msg::orientationFromSetUp(orientationPoint));
      }
    }

    if (!station.fromSetUp) log.push_back(tessarel::msg::gsiLogUnnamedStation(station.name));
    if (!free) {
      if (backsight.faceTwo && !recordedOrientation) log.push_back(msg::backsightFaceTwo(backsight.point()));
      const Dms zero = circleReading(zeroDeg, zeroDecimals);
      if (zero.degrees != 0 || zero.minutes != 0 || zero.seconds != 0)
        log.push_back(tessarel::msg::gsiLogReduced(dmsText(zero, zeroDecimals)));
    }
    if (!station.instrumentHeight)
      log.emplace_back(tessarel::msg::kGsiLogNoHeight);
    else if (station.heightFromRowLine != 0)
      log.push_back(tessarel::msg::gsiLogHeightFromRows(station.heightFromRowLine));
    if (station.heightChangeLine != 0) log.push_back(tessarel::msg::gsiLogHeightChanged(station.heightChangeLine));
  }

  // The codes file's line of a surveyed point, once a point.
  void codeLine(const Sighting& s, files::Lines& out) {
    if (s.code.empty() || !codedNames_.insert(s.point).second) return;
    std::string line = s.point + " " + s.code;
    for (const std::string& control : s.controls) line += " " + control;
    out.push_back(std::move(line));
  }

  const RawFile& file_;
  std::string_view fileName_;
  std::string stationName_;
  std::set<std::string> known_;  // points whose coordinates the file records
  std::vector<Station> stations_;
  std::map<std::string, const SetUp*> setUps_;  // the first set-up of each station
  std::vector<std::string> catalogLog_;
  std::vector<NamedPoint> catalog_;
  std::map<std::string, std::size_t> catalogIndex_;  // where a name stands in catalog_
  std::vector<NamedPoint> instrument_;  // one a field row that has them, in row order
  std::set<std::string> codedNames_;
  std::vector<std::string> pairLog_, repeatLog_;
  std::size_t sightings_ = 0;
  std::size_t noReflectorHeight_ = 0, slopeFromLevel_ = 0, noZenith_ = 0, pairs_ = 0;
};

}  // namespace

void checkStationName(std::string_view stationName) {
  if (!validStationName(stationName)) throw CommandError(tessarel::msg::gsiBadStationName(stationName));
}

ImportResult writeImport(const RawFile& file, std::string_view fileName, std::string_view stationName) {
  checkStationName(stationName);
  return Writer(file, fileName, stationName).run();
}

}  // namespace tessarel::raw
