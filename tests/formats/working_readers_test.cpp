// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The readers of the normalised working files, on the test example's files:
// every value read back as the lines show it, the record structure (blocks,
// tasks, the count lines passed over) and where a record that does not read
// stops them.

#include <gtest/gtest.h>

#include "base/errors.h"
#include "compute/example_files.h"
#include "formats/catalog_reader.h"
#include "formats/coordinate_list.h"
#include "formats/field_file_reader.h"
#include "formats/task_file_reader.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using test::crlf;

void expectPoint(const NamedPoint& p, const char* name, double x, double y, double h) {
  EXPECT_EQ(p.name, name);
  EXPECT_EQ(p.point.x, x);
  EXPECT_EQ(p.point.y, y);
  EXPECT_EQ(p.point.h, h);
}

void expectDms(const DmsReading& a, double d, double m, double s) {
  EXPECT_EQ(a.degrees, d);
  EXPECT_EQ(a.minutes, m);
  EXPECT_EQ(a.seconds, s);
}

TEST(WorkingReaders, CatalogPointsWithTheirNameFields) {
  test::TempWorkDir dir;
  test::spit("ob.cat", crlf(test::kCatalogLines));
  const CatalogFile catalog = readCatalog("ob.cat");
  EXPECT_FALSE(catalog.unreadable);
  ASSERT_EQ(catalog.points.size(), 7u);
  expectPoint(catalog.points[0], "   Helen", 588240.0, 2254100.0, 325.0);
  expectPoint(catalog.points[2], "  pp1111", 593718.950, 2324953.470, 225.123);
  expectPoint(catalog.points[6], "  pp5555", 593350.650, 2325201.120, 235.222);
  EXPECT_EQ(catalog.points[0].line, 2u);  // after the count line
  EXPECT_EQ(catalog.points[6].line, 8u);

  // A record that does not read ends the points; its error names the file.
  std::vector<std::string> lines = test::kCatalogLines;
  lines[3] = "  pp1111 593718,950 2324953.470 225.123";
  test::spit("ob.cat", crlf(lines));
  const CatalogFile broken = readCatalog("ob.cat");
  ASSERT_EQ(broken.points.size(), 2u);
  ASSERT_TRUE(broken.unreadable);
  EXPECT_NE(std::string(broken.unreadable->what()).find("ob.cat"), std::string::npos);
  EXPECT_THROW(readCatalog("missing.cat"), FileError);
}

TEST(WorkingReaders, FieldFileStationsAndRows) {
  test::TempWorkDir dir;
  std::vector<std::string> lines = test::kFirstStationLines;
  // A block without rows keeps its empty line; then a block of one row.
  for (const char* line : {"", "  pp1111", " 1.500     90  0  0", "  pp2222", "", "   Helen",
                           " 1.400     90  0  1", "  pp1111", "       7  10 20 30    12.500   1.300  91  2  3"})
    lines.push_back(line);
  test::spit("Tah_Leica405.dat", crlf(lines));
  const std::vector<FieldStationBlock> blocks = readFieldFile("Tah_Leica405.dat");
  ASSERT_EQ(blocks.size(), 3u);

  const FieldStation& first = blocks[0].station;
  EXPECT_EQ(first.nameField, "BazaJKT0");
  EXPECT_EQ(first.instrumentHeightM, 1.620);
  expectDms(first.zeroPlace, 89, 59, 55);
  EXPECT_EQ(first.orientationNameField, "   Helen");
  ASSERT_EQ(blocks[0].rows.size(), 7u);
  const FieldRow& third = blocks[0].rows[2];
  EXPECT_EQ(third.nameField, "       3");
  expectDms(third.observation.horizontal, 79, 46, 0);
  EXPECT_EQ(third.observation.slopeDistanceM, 99.135);
  EXPECT_EQ(third.observation.targetHeightM, 1.600);
  expectDms(third.observation.vertical, 102, 2, 6);
  EXPECT_EQ(blocks[0].rows[6].nameField, "      T1");

  EXPECT_EQ(blocks[1].station.nameField, "  pp1111");
  EXPECT_EQ(blocks[1].station.orientationNameField, "  pp2222");
  EXPECT_TRUE(blocks[1].rows.empty());

  EXPECT_EQ(blocks[2].station.nameField, "   Helen");
  expectDms(blocks[2].station.zeroPlace, 90, 0, 1);
  ASSERT_EQ(blocks[2].rows.size(), 1u);
  expectDms(blocks[2].rows[0].observation.horizontal, 10, 20, 30);
  expectDms(blocks[2].rows[0].observation.vertical, 91, 2, 3);
}

TEST(WorkingReaders, FieldFileReadErrorNamesTheLine) {
  test::TempWorkDir dir;
  std::vector<std::string> lines = test::kFirstStationLines;
  lines[5] = "       3  79 46  x    99.135   1.600 102  2  6";
  test::spit("Tah_Leica405.dat", crlf(lines));
  FieldFileReader reader = FieldFileReader::open("Tah_Leica405.dat");
  reader.nextStation();
  // The rows before the one that does not read are read.
  EXPECT_TRUE(reader.nextRow());
  EXPECT_TRUE(reader.nextRow());
  try {
    reader.nextRow();
    FAIL() << "a row that does not read was read";
  } catch (const ReadError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("Tah_Leica405.dat"), std::string::npos) << text;
    EXPECT_NE(text.find('6'), std::string::npos) << text;
  }
}

TEST(WorkingReaders, TaskFileTasks) {
  test::TempWorkDir dir;
  test::spit("Oluz_Leica405.dat", crlf(test::kTaskLines));
  const std::vector<ResectionTask> tasks = readTaskFile("Oluz_Leica405.dat");
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].markName, "  pp2222");
  EXPECT_EQ(tasks[0].reflectorName, "  pp5555");
  EXPECT_EQ(tasks[0].stationName, "    olT1");
  const ResectionMeasurement& m = tasks[0].measured;
  expectDms(m.angle, 288, 41, 26);
  EXPECT_EQ(m.slopeDistanceM, 168.954);
  EXPECT_EQ(m.targetHeightM, 1.600);
  expectDms(m.zenith, 89, 28, 42);
  EXPECT_EQ(m.instrumentHeightM, 1.580);
  expectDms(m.zeroPlace, 90, 0, 6);
  EXPECT_EQ(tasks[1].markName, "   Helen");
  EXPECT_EQ(tasks[1].stationName, "    olT2");
  expectDms(tasks[1].measured.zeroPlace, 89, 59, 55);

  // A task cut short by the end of the file is a read error.
  std::vector<std::string> cut(test::kTaskLines.begin(), test::kTaskLines.end() - 1);
  test::spit("Oluz_Leica405.dat", crlf(cut));
  EXPECT_THROW(readTaskFile("Oluz_Leica405.dat"), ReadError);
}

TEST(WorkingReaders, CoordinateListWrittenThenRead) {
  test::TempWorkDir dir;
  const Point a{593463.265, 2325001.351, 217.32};
  const Point b{-1.5, 0.0625, 1000.0};
  // The record's bytes: name 8, X 14, Y 14, H 10, each with 3 decimals; the
  // count line 10 wide.
  EXPECT_EQ(pointRecord("HelenJKT", a), "HelenJKT    593463.265   2325001.351   217.320");
  EXPECT_EQ(pointRecord("       2", b), "       2        -1.500         0.063  1000.000");
  EXPECT_EQ(countLine(16), "        16");
  test::spit("Taheo", crlf({countLine(2), pointRecord("HelenJKT", a), pointRecord("       2", b)}));
  const std::vector<NamedPoint> points = readCoordinateList("Taheo");
  ASSERT_EQ(points.size(), 2u);
  expectPoint(points[0], "HelenJKT", a.x, a.y, a.h);
  // Written with 3 decimals: read back as the record gives it.
  expectPoint(points[1], "       2", -1.5, 0.063, 1000.0);
  EXPECT_EQ(points[0].line, 2u);
  EXPECT_EQ(points[1].line, 3u);
  // A record whose numbers run on over a line end: each record is at the
  // line of its name.
  test::spit("Taheo", crlf({countLine(2), "       2 1.0 2.0", "3.0", "       4 5.0 6.0 7.0"}));
  const std::vector<NamedPoint> runOn = readCoordinateList("Taheo");
  ASSERT_EQ(runOn.size(), 2u);
  expectPoint(runOn[0], "       2", 1.0, 2.0, 3.0);
  EXPECT_EQ(runOn[0].line, 2u);
  expectPoint(runOn[1], "       4", 5.0, 6.0, 7.0);
  EXPECT_EQ(runOn[1].line, 4u);
  test::spit("Taheo", crlf({countLine(1), "       2 1.0 2.0"}));
  EXPECT_THROW(readCoordinateList("Taheo"), ReadError);
}

}  // namespace
}  // namespace tessarel
