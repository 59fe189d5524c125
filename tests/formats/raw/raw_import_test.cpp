// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The import's writers over records made by hand, whatever format gave
// them: which set-up becomes a free station, a resection task or a field
// block; repeated set-ups; the catalog, codes and instrument coordinates.

#include "formats/raw/raw_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/raw/import_messages.h"

namespace tessarel::raw {
namespace {

using Lines = std::vector<std::string>;

SetUp setUp(std::size_t line, const std::string& station, std::optional<double> x = {},
            std::optional<double> y = {}, std::optional<double> h = {}) {
  SetUp s;
  s.line = line;
  s.station = station;
  s.northX = x;
  s.eastY = y;
  s.heightH = h;
  s.instrumentHeightM = 1.5;
  return s;
}
Sighting sight(std::size_t line, const std::string& point, double hz, std::optional<double> slope = 10) {
  Sighting s;
  s.line = line;
  s.point = point;
  s.horizontalDeg = hz;
  s.zenithDeg = 90;
  s.slopeDistanceM = slope;
  s.targetHeightM = 1.5;
  return s;
}
CoordinateRecord known(std::size_t line, const std::string& point, double x, double y, double h) {
  return CoordinateRecord{line, point, x, y, h, ""};
}

bool contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A set-up without coordinates: a free station when it sights two points
// the file knows with distances, or three without; else a resection task
// with two rows, else a field block oriented on its first sighting.
TEST(RawImport, WhatASetUpWithoutCoordinatesBecomes) {
  const std::optional<double> none;
  const struct {
    const char* what;
    std::vector<Record> sightings;
    bool free, task;
  } cases[] = {
      {"two known with distances", {sight(10, "K1", 0), sight(11, "K2", 90)}, true, false},
      {"one known with a distance, one without", {sight(10, "K1", 0), sight(11, "K2", 90, none)}, false, true},
      {"three known, directions only",
       {sight(10, "K1", 0, none), sight(11, "K2", 90, none), sight(12, "K3", 180, none)},
       true,
       false},
      {"two known directions and a detail point",
       {sight(10, "K1", 0, none), sight(11, "K2", 90, none), sight(12, "P1", 180)},
       false,
       false},
      {"two unknown: the mark and the reflector", {sight(10, "M", 0), sight(11, "R", 90)}, false, true},
      {"one known point sighted in both faces",
       {sight(10, "K1", 0), sight(11, "P1", 90),
        [] {
          Sighting s = sight(12, "K1", 180);
          s.zenithDeg = 270;
          return s;
        }()},
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RawFile file;
    file.records = {known(1, "K1", 100, 0, 10), known(2, "K2", 0, 100, 10), known(3, "K3", -100, 0, 10),
                    setUp(4, "N")};
    file.records.insert(file.records.end(), c.sightings.begin(), c.sightings.end());
    const ImportResult result = writeImport(file, "f.raw", "ST1");
    EXPECT_EQ(result.freeStations, c.free ? 1u : 0u);
    EXPECT_EQ(result.tasks, c.task ? 1u : 0u);
    if (!c.task) {
      ASSERT_GE(result.fieldLines.size(), 3u);
      EXPECT_EQ(result.fieldLines[2], c.free ? "       *" : "      K1");
    }
  }
}

// A free station's readings stay as the circle read them: the adjustment
// finds the orientation.
TEST(RawImport, AFreeStationBlockKeepsTheCircleReadings) {
  RawFile file;
  file.records = {known(1, "K1", 100, 0, 10), known(2, "K2", 0, 100, 10), setUp(3, "N"),
                  sight(4, "K1", 30),         sight(5, "K2", 120),        sight(6, "P1", 200)};
  const ImportResult result = writeImport(file, "f.raw", "ST1");
  EXPECT_EQ(result.fieldLines, (Lines{"       N", " 1.500     90  0  0", "       *",
                                      "      K1  30  0  0.0    10.000   1.500  90  0  0.0",
                                      "      K2 120  0  0.0    10.000   1.500  90  0  0.0",
                                      "      P1 200  0  0.0    10.000   1.500  90  0  0.0"}));
  EXPECT_TRUE(contains(result.log, msg::freeStation("N", 3, 2, 3)));
  EXPECT_TRUE(contains(result.log, msg::freeStationCount(1)));
}

// A station set up twice with coordinates 11 mm apart is flagged, and both
// set-ups stay blocks of their own; the catalog takes the first.
TEST(RawImport, RepeatedSetUpsAreFlaggedNeverMerged) {
  RawFile file;
  file.records = {setUp(1, "S4", 500, 600, 50),     sight(2, "A", 0),
                  setUp(3, "S4", 500.011, 600, 50), sight(4, "B", 0),
                  setUp(5, "S4", 500, 600, 50),     sight(6, "C", 0)};
  const ImportResult result = writeImport(file, "f.raw", "ST1");
  EXPECT_EQ(result.stations, 3u);
  EXPECT_TRUE(contains(result.log, msg::repeatedSetUp("S4", 1, 3, "X 11 мм")));
  EXPECT_EQ(std::count_if(result.log.begin(), result.log.end(),
                          [](const std::string& line) { return line.find("повторно") != std::string::npos; }),
            1);
  EXPECT_EQ(result.catalogLines, (Lines{"     1", "      S4    500.000     600.000  50.000"}));
}

// Coordinate records become a catalog (rows lacking a coordinate only in the
// log); codes and controls one line a point; the instrument's coordinates a
// catalog of their own.
TEST(RawImport, CatalogCodesAndInstrumentCoordinates) {
  RawFile file;
  Sighting p1 = sight(3, "P1", 90);
  p1.code = "FENCE";
  p1.controls = {"S", "1"};
  p1.northX = 1000;
  p1.eastY = 2010;
  p1.heightH = 100;
  Sighting p1Again = p1;
  p1Again.line = 4;
  Sighting p2 = sight(5, "P2", 180);
  p2.code = "TREE";
  file.records = {CoordinateRecord{1, "K1", 1100, 2000, 105, ""},
                  CoordinateRecord{2, "K2", 1000, 2050, {}, ""},
                  setUp(3, "A", 1000, 2000, 100),
                  p1,
                  p1Again,
                  p2,
                  Note{6, "a note"}};
  const ImportResult result = writeImport(file, "f.raw", "ST1");
  EXPECT_EQ(result.catalogLines, (Lines{"     2", "      K1   1100.000    2000.000 105.000",
                                        "       A   1000.000    2000.000 100.000"}));
  EXPECT_TRUE(contains(result.log, "      K2   1000.000    2050.000   0.000" +
                                       std::string(tessarel::msg::kGsiCoordinatesIncomplete)));
  EXPECT_EQ(result.codeLines, (Lines{"P1 FENCE S 1", "P2 TREE"}));
  // One a row, in row order: P1 sighted twice is there twice, to be compared
  // occurrence by occurrence with the survey's two points.
  EXPECT_EQ(result.instrumentLines, (Lines{"     2", "      P1   1000.000    2010.000 100.000",
                                           "      P1   1000.000    2010.000 100.000"}));
}

TEST(RawImport, RefusesWhatItCannotWrite) {
  RawFile file;
  file.records = {setUp(1, "A", 0, 0, 0)};
  EXPECT_THROW(writeImport(file, "f.raw", "ST1"), CommandError);
  Sighting flat = sight(2, "P", 0, std::nullopt);
  flat.horizontalDistanceM = 10;
  flat.zenithDeg = 0;
  file.records.push_back(flat);
  try {
    writeImport(file, "f.raw", "ST1");
    ADD_FAILURE() << "accepted";
  } catch (const ReadError& e) {
    EXPECT_EQ(e.what(), tessarel::msg::gsiBadBlock("f.raw", 2, tessarel::msg::kGsiZenithFlat));
  }
  EXPECT_THROW(writeImport(file, "f.raw", "TOO LONG"), CommandError);
}

}  // namespace
}  // namespace tessarel::raw
