// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "ВЫЧИСЛИТЬ в файл PluzLeica.txt" through the dispatch: preparation, the
// order in which points are looked up, and runs that end early.

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/messages.h"
#include "commands/session.h"
#include "compute/example_files.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using Lines = std::vector<std::string>;

struct SurveyFixture {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session{ui};
  MainCommands& w = session.fMain;

  void run(const Lines& catalog, const Lines& field) {
    test::spit("ObCat.txt", test::crlf(catalog));
    test::spit("PluzLeicaDat.txt", test::crlf(field));
    w.FileNameEdit1.text = "ObCat.txt";
    w.FileNameEdit2.text = "PluzLeicaDat.txt";
    session.click(w.Button3);
  }
  Lines listing() const { return files::splitLines(test::slurp("Taheo_Leica405.lst")); }
  Lines list() const { return files::splitLines(test::slurp("Taheo")); }
};

Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SurveyCommand, PreparationStopsAtAMissingChoice) {
  struct Case {
    const char* catalogPick;
    const char* fieldPick;
    std::vector<std::string> events;
    bool catalogCopied;
  };
  const Case cases[] = {
      {"", "PluzLeicaDat.txt", {"message: Необходимо выбрать файл ObCat.txt", "focus: FileNameEdit1"}, false},
      {"ObCat.txt", "", {"message: Необходимо выбрать файл PluzLeicaDat.txt", "focus: FileNameEdit2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events.front());
    SurveyFixture f;
    test::spit("ObCat.txt", test::crlf(test::kCatalogLines));
    test::spit("PluzLeicaDat.txt", test::crlf(test::kFirstStationLines));
    f.w.FileNameEdit1.text = c.catalogPick;
    f.w.FileNameEdit2.text = c.fieldPick;
    f.session.click(f.w.Button3);
    EXPECT_EQ(f.ui.take(), c.events);
    EXPECT_EQ(test::exists("ob.cat"), c.catalogCopied);
    EXPECT_FALSE(test::exists("Tah_Leica405.dat"));
    EXPECT_FALSE(test::exists("Taheo"));
    EXPECT_TRUE(f.w.FileNameEdit1.enabled);  // the read command did not run
    EXPECT_FALSE(f.w.Button6.enabled);
  }
}

TEST(SurveyCommand, PickedFileThatCannotBeOpenedEndsTheCommandAtOnce) {
  SurveyFixture f;
  test::spit("ObCat.txt", test::crlf(test::kCatalogLines));
  f.w.FileNameEdit1.text = "ObCat.txt";
  f.w.FileNameEdit2.text = "missing.txt";
  f.session.click(f.w.Button3);
  const auto events = f.ui.take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("missing.txt"), std::string::npos) << events[0];
  EXPECT_FALSE(test::exists("Taheo"));
  EXPECT_FALSE(test::exists("Taheo_Leica405.lst"));
}

// A station header's known-point line: name field and X, Y, H under the row columns.
std::string knownPoint(const char* name, const char* x, const char* y, const char* h) {
  std::string line = std::string(8 - std::string(name).size(), ' ') + name;
  line += std::string(70 - std::string(x).size(), ' ') + x;
  line += std::string(12 - std::string(y).size(), ' ') + y;
  line += std::string(9 - std::string(h).size(), ' ') + h;
  return line;
}

TEST(SurveyCommand, LookupsTakeTheCatalogFirstThenTheFirstComputedValues) {
  struct Case {
    const char* what;
    Lines field;
    std::size_t headerLine;  // index of the listing line to check
    std::string expected;
  };
  const Lines secondStation = {"", "  pp1111", " 1.500     90  0  0", "BazaJKT0",
                               "       9   0  0  0    10.000   0.000  90  0  0"};
  const Case cases[] = {
      {"the placeholder record of Taheo is searched too",
       {"BazaJKT0", " 1.620     89 59 55", "     jkt", "       9   0  0  0    10.000   0.000  90  0  0"},
       3,
       knownPoint("jkt", "555.000", "555.000", "555.000")},
      {"a catalog point is not replaced by a computed point of that name",
       concat({"BazaJKT0", " 1.620     89 59 55", "   Helen", "  pp1111  30 26 24   115.732   1.600  77 54 18"},
              secondStation),
       7, knownPoint("pp1111", "593718.950", "2324953.470", "225.123")},
      {"a point computed twice keeps its first values",
       {"BazaJKT0", " 1.620     89 59 55", "   Helen", "       P  30 26 24   115.732   1.600  77 54 18",
        "       P  79 46  0    99.135   1.600 102  2  6", "", "       P", " 1.500     90  0  0", "BazaJKT0"},
       8,
       knownPoint("P", "593550.010", "2325398.486", "239.967")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurveyFixture f;
    f.run(test::kCatalogLines, c.field);
    EXPECT_TRUE(f.ui.take().empty());
    const Lines listing = f.listing();
    ASSERT_GT(listing.size(), c.headerLine);
    EXPECT_EQ(listing[c.headerLine], c.expected);
    EXPECT_TRUE(f.w.Button6.enabled);
  }
}

TEST(SurveyCommand, UnknownPointStopsTheRunAndKeepsTheStationsDone) {
  struct Case {
    const char* what;
    Lines field;
    std::string message;
    std::size_t stations, points;
  };
  const Case cases[] = {
      {"a point is known only after the row that computes it",
       {"BazaJKT0", " 1.620     89 59 55", "      T1", "      T1  53 54 54   149.176   1.620  90  0 16"},
       msg::surveyPointMissing("      T1"),
       0,
       0},
      {"an orientation point unknown at the second station",
       concat(test::kFirstStationLines, {"", "      T1", " 1.620     89 59 55", "  pp9999",
                                         "       8 130 26 24   115.732   1.600  77 54 18"}),
       msg::surveyPointMissing("  pp9999"), 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurveyFixture f;
    f.w.Button6.enabled = false;
    f.run(test::kCatalogLines, c.field);
    EXPECT_EQ(f.ui.take(), std::vector<std::string>{"message: " + c.message});
    const Lines listing = f.listing();
    ASSERT_EQ(listing.size(), 5 * c.stations + c.points + 3);
    EXPECT_EQ(listing[listing.size() - 3], "--");
    EXPECT_EQ(f.list().size(), c.points + 1);
    EXPECT_EQ(f.list().front(), std::string(9, ' ') + std::to_string(c.points));
    EXPECT_EQ(f.w.Memo3.lines.size(), listing.size());
    EXPECT_FALSE(f.w.Button6.enabled);
  }
}

TEST(SurveyCommand, EmptyFieldFileComputesNothingAndSucceeds) {
  SurveyFixture f;
  f.run(test::kCatalogLines, {});
  EXPECT_TRUE(f.ui.take().empty());
  EXPECT_EQ(f.w.Memo3.lines, (Lines{"--", "Станций:    0", "Точек:       0"}));
  EXPECT_EQ(test::slurp("Taheo"), "         0\r\n");
  EXPECT_TRUE(f.w.Button6.enabled);
}

}  // namespace
}  // namespace tessarel
