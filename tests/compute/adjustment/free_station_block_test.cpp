// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// A free station block of the field file: which rows are observations, and
// the messages that refuse a block or note a row, each naming the file, the
// line and the point.

#include "compute/adjustment/free_station_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formats/angles.h"

namespace tessarel {
namespace {

KnownPoints catalog() {
  return KnownPoints(CatalogPoints::from(CatalogFile{{
                                                         {"      P1", {1150, 1050, 101.5}},
                                                         {"      P2", {1080, 1220, 99.8}},
                                                         {"      P3", {900, 1180, 102.3}},
                                                         {"      P4", {870, 980, 100.7}},
                                                     },
                                                     std::nullopt}));
}

FieldStation station(const char* name) {
  FieldStation s;
  s.line = 7;
  s.nameField = name;
  s.instrumentHeightM = 1.55;
  s.zeroPlace = {90, 0, 0};
  s.orientationNameField = "       *";
  return s;
}

// A row read at the station (1010, 1100) with ω = 37.5°, a blunder of
// `extraSec` seconds on its direction.
FieldRow sight(std::size_t line, const char* name, Point p, bool distance, double extraSec = 0,
               double zenithDeg = -1) {
  const Bearing b = DirectionAngle(1010, 1100, p.x, p.y);
  FieldRow r;
  r.line = line;
  r.nameField = name;
  double gu = b.angleDeg - 37.5 + extraSec / 3600;
  if (gu < 0) gu += 360;
  r.observation.horizontal = {gu, 0, 0};
  r.observation.slopeDistanceM = distance ? b.distanceM : 0;
  r.observation.targetHeightM = 1.55;
  r.observation.vertical = {zenithDeg < 0 ? 90 : zenithDeg, 0, 0};
  return r;
}

const Point kP1{1150, 1050, 101.5}, kP2{1080, 1220, 99.8}, kP3{900, 1180, 102.3}, kP4{870, 980, 100.7};

TEST(FreeStationBlock, RefusedBlocksAndNotedRows) {
  struct Case {
    const char* name;
    const char* station;
    std::vector<FieldRow> rows;
    std::string refusal;  // the start of it; empty when computed
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"computed, with a point sighted twice and a new point",
       "     FS1",
       {sight(8, "      P1", kP1, true), sight(9, "      P2", kP2, false), sight(10, "      P3", kP3, true),
        sight(11, "      P2", kP2, true), sight(12, "      21", {1060, 1110, 100}, true)},
       "",
       {"Строка 11 файла \"Tah.dat\", точка \"P2\": известный пункт уже наблюдался с этой свободной станции в "
        "строке 9; в уравнивание взята строка 9."}},
      {"a station name the catalog has",
       "      P4",
       {sight(8, "      P1", kP1, true), sight(9, "      P2", kP2, true)},
       "Строка 7 файла \"Tah.dat\", точка \"P4\": свободная станция должна быть новой точкой",
       {}},
      {"too few: two directions, a new point with a distance",
       "     FS1",
       {sight(8, "      P1", kP1, false), sight(9, "      P2", kP2, false), sight(10, "      21", kP3, true)},
       "Строка 7 файла \"Tah.dat\", точка \"FS1\": на известные пункты измерено 2",
       {}},
      {"a zenith reading beyond 45° from the horizon",
       "     FS1",
       {sight(8, "      P1", kP1, true), sight(9, "      P2", kP2, true, 0, 30)},
       "Строка 9 файла \"Tah.dat\", точка \"P2\": угол наклона",
       {}},
  };
  for (const Case& c : cases) {
    const FreeStationBlock block = adjustFreeStationBlock("Tah.dat", station(c.station), c.rows, catalog(), {});
    if (c.refusal.empty()) {
      EXPECT_TRUE(block.computed()) << c.name << ": " << block.refusal;
      EXPECT_NEAR(block.result.station.x, 1010, 1e-5) << c.name;
      EXPECT_NEAR(block.result.station.y, 1100, 1e-5) << c.name;
    } else {
      EXPECT_TRUE(block.refusal.starts_with(c.refusal)) << c.name << ": " << block.refusal;
    }
    EXPECT_EQ(block.notes, c.notes) << c.name;
  }
}

TEST(FreeStationBlock, GeometryThatFixesNoStationIsRefused) {
  // The station (1010, 1100) and three points on one line through it.
  KnownPoints known(CatalogPoints::from(CatalogFile{
      {{"       A", {1010, 1200, 100}}, {"       B", {1010, 1300, 100}}, {"       C", {1010, 900, 100}}},
      std::nullopt}));
  const FreeStationBlock line = adjustFreeStationBlock(
      "Tah.dat", station("     FS1"),
      {sight(8, "       A", {1010, 1200, 100}, false), sight(9, "       B", {1010, 1300, 100}, false),
       sight(10, "       C", {1010, 900, 100}, false)},
      known, {});
  EXPECT_TRUE(
      line.refusal.starts_with("Строка 7 файла \"Tah.dat\", точка \"FS1\": станция и все известные пункты "
                               "лежат на одной прямой"))
      << line.refusal;
}

TEST(FreeStationBlock, ABlunderIsNotedWithItsRowAndKind) {
  const std::vector<FieldRow> rows{sight(8, "      P1", kP1, true), sight(9, "      P2", kP2, true),
                                   sight(10, "      P3", kP3, true, 40), sight(11, "      P4", kP4, true),
                                   sight(12, "      P1", kP1, false, 1.5)};
  const FreeStationBlock block = adjustFreeStationBlock("Tah.dat", station("     FS1"), rows, catalog(), {});
  ASSERT_TRUE(block.computed()) << block.refusal;
  ASSERT_EQ(block.notes.size(), 2u);
  EXPECT_TRUE(block.notes[0].starts_with("Строка 12")) << block.notes[0];  // P1 twice
  EXPECT_EQ(block.notes[1],
            "Строка 10 файла \"Tah.dat\", точка \"P3\": возможна грубая ошибка в направлении со свободной станции "
            "\"FS1\" (см. отчёт Контроль).");
}

TEST(FreeStationBlock, DirectionsOnlyToKnownPointsGiveNoPoint) {
  const std::vector<FieldRow> rows{sight(8, "      P1", kP1, false), sight(9, "      P2", kP2, true),
                                   sight(10, "      21", kP3, false), sight(11, "      P3", kP3, false)};
  EXPECT_EQ(directionOnlyRows(rows, catalog()), (std::vector<bool>{true, false, false, true}));
}

}  // namespace
}  // namespace tessarel
