// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The import of GSI raw data through the command: small hand-made files, one
// per situation, imported and then computed by the survey and the resection;
// the coordinates are checked against values worked out by hand. Then the
// files the import writes, its question before overwriting, and a round trip
// of the test example.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/files.h"
#include "base/messages.h"
#include "commands/session.h"
#include "formats/raw/import_messages.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using Lines = std::vector<std::string>;

// A GSI word: index and information ("21.104"), then the value's digits,
// zero-filled to 8 characters (16 for GSI-16).
std::string word(const std::string& head, long long value, bool gsi16 = false) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%0*lld", gsi16 ? 16 : 8, value < 0 ? -value : value);
  return head + (value < 0 ? "-" : "+") + digits;
}
// A word 11 with a point name.
std::string nameWord(const std::string& name, bool gsi16 = false) {
  const std::size_t width = gsi16 ? 16 : 8;
  return (gsi16 ? "*110001+" : "110001+") + std::string(width - name.size(), '0') + name;
}

struct Point {
  double x, y, h;
};
using Points = std::map<std::string, Point>;

// The coordinate lists the survey and the resection leave: a count line,
// then a name field and X, Y, H.
Points readList(const std::string& file) {
  Points points;
  const Lines lines = files::splitLines(test::slurp(file));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::istringstream row(lines[i]);
    std::string name;
    Point p{};
    row >> name >> p.x >> p.y >> p.h;
    points[name] = p;
  }
  return points;
}

void expectPoint(const Points& points, const std::string& name, Point expected) {
  SCOPED_TRACE(name);
  auto it = points.find(name);
  ASSERT_NE(it, points.end());
  EXPECT_NEAR(it->second.x, expected.x, 1e-6);
  EXPECT_NEAR(it->second.y, expected.y, 1e-6);
  EXPECT_NEAR(it->second.h, expected.h, 1e-6);
}

// Widget points: station A, its orientation point B 100 m north, the
// reflector R 50 m east of A.
const char* const kCatalog = "3\r\nA 1000 2000 100\r\nB 1100 2000 105\r\nR 1000 2050 100\r\n";

struct ImportFixture {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session s{ui};
  MainCommands& w = s.fMain;

  void import(const std::string& gsi, const std::string& station = "ST1") {
    test::spit("job.gsi", gsi);
    s.command([&] { w.importGsi("job.gsi", station); });
  }
  Points survey() {
    test::spit("ObCat.txt", kCatalog);
    w.FileNameEdit1.text = "ObCat.txt";
    s.click(w.Button3);
    return readList("Taheo");
  }
  Points resection() {
    test::spit("ObCat.txt", kCatalog);
    w.FileNameEdit1.text = "ObCat.txt";
    s.click(w.Button16);
    return readList("Oluz");
  }
  // The report's lines, after its caption.
  Lines report() {
    Lines events = ui.take();
    if (events.empty() || events.front() != "report [" + std::string(msg::kGsiReportCaption) + "]") return events;
    Lines lines;
    for (std::size_t i = 1; i < events.size(); ++i)
      lines.push_back(events[i].substr(std::string("message: ").size()));
    return lines;
  }
};

bool contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Sexagesimal readings (DDDMMSSs), a station set-up with coordinates, the
// backsight at zero; then a set-up without coordinates and two sightings,
// which is a resection task.
TEST(GsiImport, SetUpWithBacksightAtZeroAndAResectionSetUp) {
  ImportFixture f;
  const std::string sight = " 87..10+00001500\r\n";
  f.import(nameWord("A") + " " + word("84..10", 2000000) + " " + word("85..10", 1000000) + " " +
           word("86..10", 100000) + " " + word("88..10", 1500) + "\r\n" +
           // B: on the circle's zero, level, 100 m
           nameWord("B") + " 21.104+00000000 22.104+09000000 31..00+00100000" + sight +
           // P1: 90°, level, 50 m: 50 m east of A
           nameWord("P1") + " 21.104+09000000 22.104+09000000 31..00+00050000" + sight +
           // P2: 180°, zenith 60°, 100 m: 100 cos 30° = 86.603 m south, 100 sin 30° = 50 m up
           nameWord("P2") + " 21.104+18000000 22.104+06000000 31..00+00100000" + sight +
           // P3: 270°, zenith 120°, 20 m: 17.321 m west, 10 m down
           nameWord("P3") + " 21.104+27000000 22.104+12000000 31..00+00020000" + sight +
           // N: unknown; the mark B at 10°, the reflector R at 100°, 50 m level
           nameWord("N") + " 88..10+00001500\r\n" +  //
           nameWord("B") + " 21.104+01000000 22.104+09000000 31..00+00100000" + sight + nameWord("R") +
           " 21.104+10000000 22.104+09000000 31..00+00050000" + sight);

  const Lines log = f.report();
  EXPECT_TRUE(contains(log, msg::gsiLogCounts(1, 4, 1)));
  EXPECT_TRUE(contains(log, msg::gsiLogStation("A", 1, "B", 4)));
  EXPECT_TRUE(contains(log, msg::gsiLogTask("N", 6, "B", "R")));
  EXPECT_TRUE(contains(log, "       A   1000.000    2000.000 100.000"));  // A as a catalog row: X north, Y east
  EXPECT_TRUE(contains(log, msg::gsiLogWritten("PluzLeicaDat.txt")));
  EXPECT_TRUE(contains(log, msg::gsiLogWritten("OluzLeicaDat.txt")));
  EXPECT_EQ(f.w.FileNameEdit2.text, "PluzLeicaDat.txt");
  EXPECT_EQ(f.w.FileNameEdit3.text, "OluzLeicaDat.txt");
  EXPECT_EQ(test::slurp("OluzLeicaDat.txt"),
            "       B   0  0  0\r\n"
            "       R  90  0  0.0    50.000   1.500  90  0  0.0\r\n"
            "       N  1.500    90  0  0\r\n");

  // The normalisers take both files and a second run changes nothing.
  for (Widget* button : {&f.w.Button8, &f.w.Button14}) {
    f.s.click(*button);
    const std::string once = test::slurp(button == &f.w.Button8 ? "PluzLeicaDat.txt" : "OluzLeicaDat.txt");
    f.s.click(*button);
    EXPECT_EQ(test::slurp(button == &f.w.Button8 ? "PluzLeicaDat.txt" : "OluzLeicaDat.txt"), once);
  }
  EXPECT_TRUE(f.ui.take().empty());

  const Points surveyed = f.survey();
  EXPECT_EQ(surveyed.size(), 4u);
  expectPoint(surveyed, "B", {1100, 2000, 100});
  expectPoint(surveyed, "P1", {1000, 2050, 100});
  expectPoint(surveyed, "P2", {913.397, 2000, 150});
  expectPoint(surveyed, "P3", {1000, 1982.679, 90});

  // The mark B north of N, the reflector R east of it at 50 m: N is A.
  const Points resected = f.resection();
  EXPECT_EQ(resected.size(), 1u);
  expectPoint(resected, "N", {1000, 2000, 100});
  EXPECT_TRUE(f.ui.take().empty());
}

// Gon, no set-up block (the station is named in the import), the backsight
// at 50 gon, the instrument height from the first block's word 88.
TEST(GsiImport, GonReadingsReducedByABacksightNotAtZero) {
  ImportFixture f;
  f.import(nameWord("B") + " 21.102+05000000 22.102+10000000 31..00+00100000 87..10+00001500 88..10+00001500\r\n" +
               nameWord("P1") +
               " 21.102+15000000 22.102+10000000 31..00+00050000 87..10+00001500 88..10+00001600\n" +
               nameWord("P2") + " 21.102+25000000 22.102+10000000 31..00+00030000 87..10+00001500\n",
           "A");
  const Lines log = f.report();
  EXPECT_TRUE(contains(log, msg::gsiLogStation("A", 1, "B", 3)));
  EXPECT_TRUE(contains(log, msg::gsiLogUnnamedStation("A")));
  EXPECT_TRUE(contains(log, msg::gsiLogReduced("45 0 0.00")));  // 50 gon
  EXPECT_TRUE(contains(log, msg::gsiLogHeightFromRows(1)));
  EXPECT_TRUE(contains(log, msg::gsiLogHeightChanged(2)));
  EXPECT_TRUE(contains(log, msg::gsiLogAngleUnits(msg::kGsiUnitGon)));
  EXPECT_FALSE(test::exists("OluzLeicaDat.txt"));
  EXPECT_EQ(f.w.FileNameEdit3.text, "");
  // 150 and 250 gon less 50 gon: 90° and 180°.
  EXPECT_EQ(
      files::splitLines(test::slurp("PluzLeicaDat.txt")),
      (Lines{"       A", " 1.500     90  0  0", "       B", "       B   0  0  0.00   100.000   1.500  90  0  0.00",
             "      P1  90  0  0.00    50.000   1.500  90  0  0.00",
             "      P2 180  0  0.00    30.000   1.500  90  0  0.00"}));

  const Points surveyed = f.survey();
  expectPoint(surveyed, "B", {1100, 2000, 100});
  expectPoint(surveyed, "P1", {1000, 2050, 100});
  expectPoint(surveyed, "P2", {970, 2000, 100});
}

// GSI-16, lengths in feet (100 ft = 30.48 m, 5 ft = 1.524 m), rows with the
// horizontal distance only, a row without a reflector height.
TEST(GsiImport, FeetAndHorizontalDistancesInGsi16) {
  ImportFixture f;
  const std::string h5ft = " " + word("87..11", 5000, true);
  f.import(nameWord("A", true) + " " + word("84..10", 2000000, true) + " " + word("85..10", 1000000, true) + " " +
           word("88..11", 5000, true) + "\r\n" +
           // B: 328.084 ft = 100.0000032 m north
           nameWord("B", true) + " " + word("21.104", 0, true) + " " + word("22.104", 9000000, true) + " " +
           word("31..01", 328084, true) + h5ft + "\r\n" +
           // P1: 100 ft = 30.48 m east, level
           nameWord("P1", true) + " " + word("21.104", 9000000, true) + " " + word("22.104", 9000000, true) + " " +
           word("31..01", 100000, true) + h5ft + "\r\n" +
           // P2: horizontal 86.603 m south at zenith 60°: slope 100.000 m, 50 m up
           nameWord("P2", true) + " " + word("21.104", 18000000, true) + " " + word("22.104", 6000000, true) +
           " " + word("32..00", 86603, true) + h5ft + "\r\n" +
           // P3: horizontal 25 m west, level, no reflector height: H = 100 + 1.524
           nameWord("P3", true) + " " + word("21.104", 27000000, true) + " " + word("22.104", 9000000, true) +
           " " + word("32..00", 25000, true) + "\r\n");
  const Lines log = f.report();
  EXPECT_TRUE(contains(log, msg::gsiLogSource("job.gsi", 5, 5, msg::kGsiFormat16)));
  EXPECT_TRUE(contains(log, std::string(msg::kGsiLogFeet)));
  EXPECT_TRUE(contains(log, msg::gsiLogSlopeFromLevel(2)));
  EXPECT_TRUE(contains(log, msg::gsiLogNoReflectorHeight(1)));
  EXPECT_TRUE(contains(log, "       A   1000.000    2000.000   0.000  (не все координаты записаны)"));

  const Points surveyed = f.survey();
  EXPECT_TRUE(f.ui.take().empty());
  expectPoint(surveyed, "B", {1100, 2000, 100});
  expectPoint(surveyed, "P1", {1000, 2030.48, 100});
  expectPoint(surveyed, "P2", {913.397, 2000, 150});
  expectPoint(surveyed, "P3", {1000, 1975, 101.524});
}

// A backsight read in face II only: the station's readings are reduced by
// its face-I equivalent (its reading less 180°), and the log says so. Face
// pairs of one point are averaged into one row; a pair whose faces differ
// by more than 30" is listed.
TEST(GsiImport, FaceTwoBacksightAndFacePairs) {
  ImportFixture f;
  const std::string sight = " 87..10+00001500\r\n";
  f.import(nameWord("A") + " " + word("84..10", 2000000) + " " + word("85..10", 1000000) + " " +
           word("86..10", 100000) + " " + word("88..10", 1500) + "\r\n" +
           // B in face II: 180° on the circle, zenith 270°
           nameWord("B") + " 21.104+18000000 22.104+27000000 31..00+00100000" + sight +
           // P1 in both faces, 90° 00' 00" level and 50.000 m on average
           nameWord("P1") + " 21.104+09000100 22.104+09000100 31..00+00050004" + sight +
           nameWord("P1") + " 21.104+26959500 22.104+27000100 31..00+00049996" + sight +
           // P2: face II 40" off its face I
           nameWord("P2") + " 21.104+00000400 22.104+27000000 31..00+00030000" + sight +
           nameWord("P2") + " 21.104+18000000 22.104+09000000 31..00+00030000" + sight);
  const Lines log = f.report();
  EXPECT_TRUE(contains(log, raw::msg::backsightFaceTwo("B")));
  EXPECT_TRUE(contains(log, raw::msg::facePairs(2)));
  EXPECT_TRUE(contains(log, raw::msg::facePairDisagrees("A", "P2", 6, "40.0", "0.0", "0.0")));
  EXPECT_TRUE(contains(log, msg::gsiLogStation("A", 1, "B", 3)));
  EXPECT_EQ(files::splitLines(test::slurp("PluzLeicaDat.txt")),
            (Lines{"       A", " 1.500     90  0  0", "       B",
                   "       B 180  0  0.0   100.000   1.500 270  0  0.0",
                   "      P1  90  0  0.0    50.000   1.500  90  0  0.0",
                   "      P2 180  0 20.0    30.000   1.500  90  0  0.0"}));

  // Reduced by 180°, not by the raw 180° reading taken as 0°.
  const Points surveyed = f.survey();
  expectPoint(surveyed, "B", {1100, 2000, 100});
  expectPoint(surveyed, "P1", {1000, 2050, 100});
}

// Negative distances and a UTF-16 file are refused, naming the file, the
// line and the word; distinct distance-meter corrections are counted and a
// few shown.
TEST(GsiImport, RefusalsAndCorrections) {
  ImportFixture f;
  f.import(nameWord("B") + " 21.104+00000000 22.104+09000000 31..00-00100000\r\n");
  EXPECT_EQ(f.ui.take(), Lines{"message: " + msg::gsiBadWord("job.gsi", 1, "31..00-00100000",
                                                              raw::msg::kNegativeDistance)});
  f.import(nameWord("B") + " 21.104+00000000 22.104+09000000 32..00-00100000\r\n");
  EXPECT_EQ(f.ui.take(), Lines{"message: " + msg::gsiBadWord("job.gsi", 1, "32..00-00100000",
                                                              raw::msg::kNegativeDistance)});

  std::string utf16("\xFF\xFE", 2);
  for (char c : nameWord("B") + " 21.104+00000000 22.104+09000000 31..00+00100000\r\n") utf16 += {c, '\0'};
  f.import(utf16);
  EXPECT_EQ(f.ui.take(), Lines{"message: " + msg::notPlainText("job.gsi", "UTF-16 LE")});
  EXPECT_FALSE(test::exists("PluzLeicaDat.txt"));

  std::string gsi;
  for (int i = 0; i < 1000; ++i)
    gsi += nameWord("P" + std::to_string(i)) + " 21.104+00000000 22.104+09000000 31..00+00100000 " +
           word("51....", 1000 + i % 200) + "\r\n";
  f.import(gsi);
  const Lines log = f.report();
  EXPECT_TRUE(contains(log, raw::msg::correctionsCounted(
                                200, "51....+00001000 51....+00001001 51....+00001002 51....+00001003 "
                                     "51....+00001004")));
}

TEST(GsiImport, ExistingFilesAreReplacedOnlyAfterYes) {
  ImportFixture f;
  const std::string gsi = nameWord("B") + " 21.104+00000000 22.104+09000000 31..00+00100000\r\n";
  test::spit("PluzLeicaDat.txt", "mine\r\n");
  f.import(gsi);
  const std::string question =
      "question [" + std::string(msg::kGsiOverwriteCaption) + "]: " + msg::gsiOverwrite("PluzLeicaDat.txt");
  EXPECT_EQ(f.ui.take(), Lines{question + " -> no"});
  EXPECT_EQ(test::slurp("PluzLeicaDat.txt"), "mine\r\n");
  EXPECT_EQ(f.w.FileNameEdit2.text, "");

  f.ui.answers.push_back(true);
  f.import(gsi);
  const Lines events = f.ui.take();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], question + " -> yes");
  EXPECT_EQ(events[1], "report [" + std::string(msg::kGsiReportCaption) + "]");
  EXPECT_EQ(files::splitLines(test::slurp("PluzLeicaDat.txt")).at(0), "     ST1");

  // A GSI file that bears the name of the file the import writes is never
  // written over.
  const std::string bytes = gsi + "\r\n";
  std::filesystem::create_directory("in");
  test::spit("in/PluzLeicaDat.txt", bytes);
  f.s.command([&] { f.w.importGsi("in/PluzLeicaDat.txt", "ST1"); });
  EXPECT_EQ(f.ui.take(), Lines{"message: " + msg::gsiOutputIsSource("in/PluzLeicaDat.txt")});
  EXPECT_EQ(test::slurp("in/PluzLeicaDat.txt"), bytes);

  // A refused file writes nothing.
  f.s.command([&] { f.w.importGsi("missing.gsi", "ST1"); });
  EXPECT_EQ(f.ui.take().size(), 1u);
  test::spit("in/bad.gsi", gsi + "110002+00000002 21.104+0903\r\n");
  f.s.command([&] { f.w.importGsi("in/bad.gsi", "ST1"); });
  EXPECT_EQ(f.ui.take(), Lines{"message: " + msg::gsiBadWord("in/bad.gsi", 2, "21.104+0903", msg::kGsiWordShape)});
  EXPECT_FALSE(test::exists("in/OluzLeicaDat.txt"));
}

}  // namespace
}  // namespace tessarel
