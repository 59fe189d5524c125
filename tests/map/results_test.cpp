// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The results of a run read back from the working files: the test example
// computed by both commands, then read as the export and the plan read it.

#include "map/results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "exchange/example_run.h"
#include "commands/test_example.h"

namespace tessarel::map {
namespace {

using test::ExampleRun;

std::size_t countKind(const Results& r, PointKind kind) {
  std::size_t n = 0;
  for (const PlacedPoint& p : r.points) n += p.kind == kind;
  return n;
}

std::size_t countKind(const Results& r, LineKind kind) {
  std::size_t n = 0;
  for (const PlanLine& l : r.lines) n += l.kind == kind;
  return n;
}

const PlacedPoint& find(const Results& r, PointKind kind, const std::string& name) {
  for (const PlacedPoint& p : r.points)
    if (p.kind == kind && p.name == name) return p;
  throw std::runtime_error("no point " + name);
}

std::size_t indexOf(const Results& r, const PlacedPoint& p) { return static_cast<std::size_t>(&p - r.points.data()); }

void expectAt(const Point& p, double x, double y, double h) {
  EXPECT_NEAR(p.x, x, 5e-4);
  EXPECT_NEAR(p.y, y, 5e-4);
  EXPECT_NEAR(p.h, h, 5e-4);
}

// Figures from the worked example of the two computations (checked by hand
// against the listing): positions, orientations and the reflector distances.
TEST(Results, TheTestExampleReadsBackWithEveryPointAndLine) {
  ExampleRun run;
  run.survey();
  run.resect();
  const Results r = readResults();

  EXPECT_EQ(countKind(r, PointKind::Control), 7u);
  EXPECT_EQ(countKind(r, PointKind::Station), 4u);
  EXPECT_EQ(countKind(r, PointKind::Surveyed), 16u);
  EXPECT_EQ(countKind(r, PointKind::Resected), 2u);
  EXPECT_EQ(countKind(r, LineKind::Orientation), 4u);
  EXPECT_EQ(countKind(r, LineKind::Sight), 16u);
  EXPECT_EQ(countKind(r, LineKind::Triangle), 6u);
  ASSERT_EQ(r.triangles.size(), 2u);

  const PlacedPoint& baza = find(r, PointKind::Control, "BazaJKT0");
  expectAt(baza.position, 593500.000, 2325500.000, 215.700);
  EXPECT_EQ(baza.sourceFile, "ob.cat");
  EXPECT_EQ(baza.sourceLine, 3u);

  // The first station: the catalog's BazaJKT0, oriented on Helen.
  const PlacedPoint& station = find(r, PointKind::Station, "BazaJKT0");
  expectAt(station.position, 593500.000, 2325500.000, 215.700);
  EXPECT_EQ(station.reference, "Helen");
  EXPECT_EQ(station.sourceFile, "Tah_Leica405.dat");
  EXPECT_EQ(station.sourceLine, 1u);
  const std::size_t stationIndex = indexOf(r, station);
  const std::size_t helenIndex = indexOf(r, find(r, PointKind::Control, "Helen"));
  bool oriented = false;
  for (const PlanLine& l : r.lines)
    oriented |= l.kind == LineKind::Orientation && l.from == stationIndex && l.to == helenIndex;
  EXPECT_TRUE(oriented);

  // Row 2 of that station: the fifth line of the normalised field file.
  const PlacedPoint& two = find(r, PointKind::Surveyed, "2");
  expectAt(two.position, 593550.010, 2325398.486, 239.967);
  EXPECT_EQ(two.reference, "BazaJKT0");
  EXPECT_EQ(two.sourceLine, 5u);
  EXPECT_EQ(files::loadLines("Tah_Leica405.dat").at(two.sourceLine - 1).substr(0, 8), "       2");

  // T1, computed at the first station, is the second station's position.
  const PlacedPoint& t1 = find(r, PointKind::Station, "T1");
  expectAt(t1.position, 593613.775, 2325403.518, 215.685);
  EXPECT_EQ(t1.reference, "BazaJKT0");

  // Every sight line runs from a station to a point that names it.
  for (const PlanLine& l : r.lines) {
    if (l.kind != LineKind::Sight) continue;
    ASSERT_EQ(r.points[l.from].kind, PointKind::Station);
    ASSERT_EQ(r.points[l.to].kind, PointKind::Surveyed);
    EXPECT_EQ(r.points[l.to].reference, r.points[l.from].name);
  }

  // The resected stations lie at their measured distance from the reflector.
  struct Task {
    const char* station;
    const char* mark;
    const char* reflector;
    double distanceM;
  };
  const Task tasks[] = {{"olT1", "pp2222", "pp5555", 168.947}, {"olT2", "Helen", "pp1111", 268.894}};
  for (std::size_t i = 0; i < 2; ++i) {
    const Results::Triangle& t = r.triangles[i];
    EXPECT_EQ(r.points[t.station].name, tasks[i].station);
    EXPECT_EQ(r.points[t.station].reference, tasks[i].mark);
    EXPECT_EQ(r.points[t.mark].name, tasks[i].mark);
    EXPECT_EQ(r.points[t.reflector].name, tasks[i].reflector);
    const Point& s = r.points[t.station].position;
    const Point& q = r.points[t.reflector].position;
    EXPECT_NEAR(std::hypot(s.x - q.x, s.y - q.y), tasks[i].distanceM, 2e-3);
  }
}

TEST(Results, OnlyWhatWasComputedIsRead) {
  {
    test::TempWorkDir dir;
    EXPECT_TRUE(readResults().empty());
  }
  {
    // A catalog read alone, still in the user's layout (a short name right
    // before X): control points as the normaliser will give them.
    ExampleRun run;
    files::saveLines("ObCat.txt", {"2", "pp1 593718.950 2324953.470 225.123", "BazaJKT0  593500 2325500 215.7"});
    run.session.click(run.w.Button1);
    const Results r = readResults();
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(countKind(r, PointKind::Control), 2u);
    EXPECT_EQ(r.points[0].name, "pp1");
    expectAt(r.points[0].position, 593718.950, 2324953.470, 225.123);
    EXPECT_EQ(r.points[1].name, "BazaJKT0");
    EXPECT_EQ(r.points[1].sourceLine, 3u);
    EXPECT_TRUE(r.lines.empty());
  }
  {
    // A survey stopped at its first station: no station and no point.
    ExampleRun run;
    std::vector<std::string> field = guide::testFieldFile();
    field.front() = "Nowhere";
    files::saveLines("PluzLeicaDat.txt", field);
    run.survey();
    const Results r = readResults();
    EXPECT_EQ(countKind(r, PointKind::Station), 0u);
    EXPECT_EQ(countKind(r, PointKind::Surveyed), 0u);
  }
  {
    // A survey that ended with a read error at the first row of its second
    // station (a name running past its 8 columns leaves letters where a
    // number is read): the rows of the first station, and the second station.
    ExampleRun run;
    std::vector<std::string> field = guide::testFieldFile();
    const std::size_t firstBlockEnd = static_cast<std::size_t>(
        std::find(field.begin(), field.end(), std::string()) - field.begin());
    std::string& row = field.at(firstBlockEnd + 4);
    ASSERT_EQ(row.substr(0, 6), "T1_JKT");
    row.replace(0, 6, "T1_JKT_long");
    files::saveLines("PluzLeicaDat.txt", field);
    run.survey();
    const Results r = readResults();
    EXPECT_EQ(countKind(r, PointKind::Station), 2u);
    EXPECT_EQ(countKind(r, PointKind::Surveyed), firstBlockEnd - 3);
    const PlacedPoint& station = r.points.back();
    EXPECT_EQ(station.kind, PointKind::Station);
    EXPECT_EQ(station.name, "T1");
    EXPECT_EQ(station.sourceLine, firstBlockEnd + 2);  // after the empty line
    EXPECT_EQ(r.points[r.points.size() - 2].name, "T1");  // the first station's last row
  }
}

TEST(Results, AListThatNoLongerMatchesItsInputIsRefusedNamingIt) {
  ExampleRun run;
  run.survey();
  std::vector<std::string> list = files::loadLines("Taheo");
  list.at(2).replace(0, 8, "   Other");
  files::saveLines("Taheo", list);
  try {
    readResults();
    FAIL() << "no error";
  } catch (const CommandError& e) {
    EXPECT_NE(std::string(e.what()).find("Taheo"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("строка 3"), std::string::npos) << e.what();
  }
}

// The free stations of tests/e2e/survey_free_station: FS1 adjusted from
// P1, P2 (a direction only, sighted twice), P3, T5 (a direction only to a
// point computed before) and P4; FS2 refused (too few observations); FS3
// from P1..P4. A later block stands on FS1 and orients on P3.
TEST(Results, FreeStationsAndTheKnownPointsOfTheirAdjustment) {
  ExampleRun run;
  for (const char* name : {"ObCat.txt", "PluzLeicaDat.txt"})
    files::writeAll(name, files::readAll(std::string(TESSAREL_FREE_STATION_CASE) + "/" + name));
  run.survey();
  const Results r = readResults();

  ASSERT_EQ(r.freeStations.size(), 2u);
  struct Expected {
    const char* station;
    Point position;
    std::vector<std::pair<std::string, PointKind>> known;
  };
  const Expected expected[] = {
      {"FS1",
       {1009.999, 1099.999, 100.400},
       {{"P1", PointKind::Control},
        {"P2", PointKind::Control},
        {"P3", PointKind::Control},
        {"T5", PointKind::Surveyed},
        {"P4", PointKind::Control}}},
      {"FS3",
       {1100.000, 1000.001, 100.200},
       {{"P1", PointKind::Control},
        {"P2", PointKind::Control},
        {"P3", PointKind::Control},
        {"P4", PointKind::Control}}},
  };
  for (std::size_t s = 0; s < 2; ++s) {
    SCOPED_TRACE(expected[s].station);
    const Results::FreeStation& free = r.freeStations[s];
    const PlacedPoint& station = r.points.at(free.station);
    EXPECT_EQ(station.name, expected[s].station);
    EXPECT_EQ(station.kind, PointKind::Station);
    EXPECT_EQ(station.reference, "*");
    expectAt(station.position, expected[s].position.x, expected[s].position.y, expected[s].position.h);
    ASSERT_EQ(free.known.size(), expected[s].known.size());
    for (std::size_t k = 0; k < free.known.size(); ++k) {
      const PlacedPoint& known = r.points.at(free.known[k]);
      EXPECT_EQ(known.name, expected[s].known[k].first) << k;
      EXPECT_EQ(known.kind, expected[s].known[k].second) << k;
    }
  }
  // The known points are those of the catalog and the first T5 computed,
  // not the copies that the rows with distances computed again.
  expectAt(r.points.at(r.freeStations[0].known[3]).position, 1020.000, 1160.000, 100.900);
  expectAt(r.points.at(r.freeStations[0].known[0]).position, 1150.000, 1050.000, 101.500);
  // The block standing on FS1 is an ordinary station, oriented on P3.
  const auto onFs1 = std::find_if(r.points.begin(), r.points.end(), [](const PlacedPoint& p) {
    return p.kind == PointKind::Station && p.name == "FS1" && p.reference == "P3";
  });
  EXPECT_NE(onFs1, r.points.end());
}

}  // namespace
}  // namespace tessarel::map
