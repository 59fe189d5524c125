// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "ВЫЧИСЛИТЬ в файл OluzLeica.txt" and "ОЛУЗ в ObCat.txt" through the
// dispatch: runs that stop, a file without tasks, and the export.

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/messages.h"
#include "commands/session.h"
#include "compute/example_files.h"
#include "formats/words.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using Lines = std::vector<std::string>;

struct ResectionFixture {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session{ui};
  MainCommands& w = session.fMain;

  void run(const Lines& tasks) {
    test::spit("ObCat.txt", test::crlf(test::kCatalogLines));
    test::spit("OluzLeicaDat.txt", test::crlf(tasks));
    w.FileNameEdit1.text = "ObCat.txt";
    w.FileNameEdit3.text = "OluzLeicaDat.txt";
    session.click(w.Button16);
  }
  Lines listing() const { return files::splitLines(test::slurp("Oluz_Leica405.lst")); }
};

TEST(ResectionCommand, NoTaskPickedStopsBeforeAnything) {
  ResectionFixture f;
  test::spit("ObCat.txt", test::crlf(test::kCatalogLines));
  f.w.FileNameEdit1.text = "ObCat.txt";
  f.session.click(f.w.Button16);
  EXPECT_EQ(f.ui.take(), (Lines{"message: Необходимо выбрать файл OluzLeicaDat.txt", "focus: FileNameEdit3"}));
  EXPECT_FALSE(test::exists("Oluz"));
  EXPECT_FALSE(test::exists("Oluz_Leica405.dat"));
}

TEST(ResectionCommand, TaskThatStopsThePassKeepsTheTasksBeforeIt) {
  Lines noTriangle = test::kTaskLines;
  noTriangle[5] = "  pp1111 129 35 22 268954.000   1.600  91 12 36";  // far beyond the mark-reflector side
  Lines longName = test::kTaskLines;
  longName[6] = "olT2_long  1.620    89 59 55";  // the name runs into the numbers
  struct Case {
    const char* what;
    Lines tasks;
    std::string message;
  };
  const Case cases[] = {
      {"no triangle", noTriangle, msg::resectionNoSolution("    olT2")},
      {"a read error", longName, msg::notANumber("g", "Oluz_Leica405.dat", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResectionFixture f;
    f.run(c.tasks);
    EXPECT_EQ(f.ui.take(), Lines{"message: " + c.message});
    const Lines listing = f.listing();
    ASSERT_EQ(listing.size(), 6u);  // the first block, without the closing lines
    EXPECT_EQ(listing[5].substr(0, 8), "    olT1");
    EXPECT_EQ(f.w.Memo5.lines, listing);
    EXPECT_EQ(test::slurp("Oluz"), "         1\r\n");
    EXPECT_FALSE(f.w.Button17.enabled);
    EXPECT_FALSE(f.w.Button20.enabled);
  }
}

// The pass reads a task ahead of the one it computes; a task that stops it
// still stops it before the unreadable task after it is met.
TEST(ResectionCommand, AStopComesBeforeAnUnreadableTaskAfterIt) {
  Lines tasks = test::kTaskLines;
  tasks[1] = "  pp5555 288 41 26 168954.000   1.600  89 28 42";  // no triangle
  tasks[6] = "olT2_long  1.620    89 59 55";                     // unreadable
  ResectionFixture f;
  f.run(tasks);
  EXPECT_EQ(f.ui.take(), Lines{"message: " + msg::resectionNoSolution("    olT1")});
  EXPECT_TRUE(f.listing().empty());
  EXPECT_EQ(test::slurp("Oluz"), "         0\r\n");
}

TEST(ResectionCommand, FileWithoutTasksSucceedsWithNoStations) {
  ResectionFixture f;
  f.run({});
  EXPECT_TRUE(f.ui.take().empty());
  EXPECT_EQ(f.w.Memo5.lines, (Lines{"--", "Определено Точек:    0"}));
  EXPECT_EQ(test::slurp("Oluz"), "         0\r\n");
  EXPECT_TRUE(f.w.Button17.enabled);
  EXPECT_TRUE(f.w.Button20.enabled);
}

// The words of the catalog row of a name, whatever its layout.
std::vector<std::string> rowOf(const std::string& catalog, std::string_view nameField) {
  for (const std::string& line : files::splitLines(catalog))
    if (firstBytes(line, 8) == nameField) {
      std::vector<std::string> words;
      for (std::string_view w : splitWords(line)) words.emplace_back(w);
      return words;
    }
  return {};
}

TEST(ExportCommand, StationsJoinTheUsersCatalogOnce) {
  ResectionFixture f;
  f.run(test::kTaskLines);
  ASSERT_TRUE(f.ui.take().empty());
  ASSERT_TRUE(test::exists("Oluz"));  // opened as "oluz"
  const std::size_t paneLines = f.w.Memo5.lines.size();

  f.session.click(f.w.Button20);
  EXPECT_TRUE(f.ui.take().empty());
  ASSERT_EQ(f.w.Memo5.lines.size(), paneLines + 2);
  EXPECT_EQ(f.w.Memo5.lines[paneLines], std::string(27, '-'));
  EXPECT_EQ(f.w.Memo5.lines[paneLines + 1], "- Экспорт в Ob.cat, точек: 2");
  const std::string catalog = test::slurp("ObCat.txt");
  EXPECT_EQ(rowOf(catalog, "    olT1"), (Lines{"olT1", "593310.694", "2325365.274", "233.699"}));
  EXPECT_EQ(rowOf(catalog, "    olT2"), (Lines{"olT2", "593499.590", "2324797.955", "230.789"}));
  EXPECT_EQ(rowOf(catalog, "  pp5555"), (Lines{"pp5555", "593350.650", "2325201.120", "235.222"}));
  EXPECT_FALSE(f.w.Button20.enabled);
  EXPECT_EQ(f.session.click(f.w.Button20), Session::Outcome::Disabled);
}

TEST(ExportCommand, MissingWorkingFilesChangeNothing) {
  struct Case {
    const char* present;
    std::string message;
  };
  const Case cases[] = {{"Oluz", "message: В каталоге нет файла  ob.cat"},
                        {"ob.cat", "message: В каталоге нет файла  oluz"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ResectionFixture f;
    test::spit(c.present, "         0\r\n");
    test::spit("ObCat.txt", "     0\r\n");
    f.w.FileNameEdit1.text = "ObCat.txt";
    f.w.Button20.enabled = true;
    f.session.click(f.w.Button20);
    EXPECT_EQ(f.ui.take(), Lines{c.message});
    EXPECT_TRUE(f.w.Memo5.lines.empty());
    EXPECT_EQ(test::slurp(c.present), "         0\r\n");
    EXPECT_TRUE(f.w.Button20.enabled);
  }
}

TEST(ExportCommand, ResultWithoutStationsStillRewritesTheCatalog) {
  ResectionFixture f;
  test::spit("ob.cat", test::crlf(test::kCatalogLines));
  test::spit("OLUZ", "         0\r\n");  // any letter case
  test::spit("ObCat.txt", "     0\r\n");
  f.w.FileNameEdit1.text = "ObCat.txt";
  f.w.Button20.enabled = true;
  f.session.click(f.w.Button20);
  EXPECT_TRUE(f.ui.take().empty());
  EXPECT_EQ(f.w.Memo5.lines.back(), "- Экспорт в Ob.cat, точек: 0");
  EXPECT_EQ(rowOf(test::slurp("ObCat.txt"), "   Helen"), (Lines{"Helen", "588240.000", "2254100.000", "325.000"}));
  EXPECT_FALSE(f.w.Button20.enabled);
}

}  // namespace
}  // namespace tessarel
