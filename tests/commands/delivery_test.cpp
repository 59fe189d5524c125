// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Delivery of the results: the twelve working files in their order, copy
// then delete, and a failed step that stops the command where it failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "base/messages.h"
#include "reports/command_test.h"

namespace tessarel::test {
namespace {

// The twelve working files in delivery order, each with distinct bytes.
const std::vector<std::string> kWorkingFiles = {
    "ob.cat", "ob.bak", "Tah_Leica405.dat",   "Tah_Leica405.bak",  "Oluz_Leica405.dat",  "Oluz_Leica405.bak",
    "Taheo",  "Oluz",   "Taheo_Leica405.lst", "Oluz_Leica405.lst", "Taheo_Leica405.doc", "Oluz_Leica405.doc"};

// A coordinate list is delivered only as its computation finishes it: a
// count line in 10 characters and that many records.
std::string bytesOf(const std::string& name) {
  if (name == "Taheo" || name == "Oluz")
    return "         1\r\n  " + name.substr(0, 4) + "    1.000 2.000 3.000\r\n";
  return "bytes of " + name + "\r\n\xD2\xEE\xF7\xEA\xE8\r\n";
}

void makeWorkingFiles() {
  for (const auto& name : kWorkingFiles) spit(name, bytesOf(name));
}

// The delivered files and the working files they come from.
const std::pair<const char*, const char*> kDelivered[] = {{"PluzLeica.txt", "Taheo"},
                                                          {"OluzLeica.txt", "Oluz"},
                                                          {"PluzLeicaOtch.doc", "Taheo_Leica405.doc"},
                                                          {"OluzLeicaOtch.doc", "Oluz_Leica405.doc"}};

class Delivery : public CommandTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir("report", 0755), 0);
    main.DirectoryEdit1.text = "report/";  // as reading the catalog "report/ObCat.txt" sets it
    main.Button21.enabled = true;          // as a Word-ready copy leaves it
  }
};

TEST_F(Delivery, DeliversFourFilesAndRemovesAllTwelve) {
  makeWorkingFiles();
  spit("obv.txt", "left by a killed run");
  spit(".tessarel-a1B2c3", "temporary file of an interrupted write");
  spit("report/.tessarel-a1B2c3", "beside a user's file: not the working directory's");
  spit("report/ObCat.txt", "the user's catalog");
  spit("report/PluzLeica.txt", "an older list, replaced");
  session.click(main.Button21);

  EXPECT_EQ(ui.take(), std::vector<std::string>{"message: " + std::string(msg::kDelivered)});
  for (const auto& [delivered, from] : kDelivered)
    EXPECT_EQ(slurp(std::string("report/") + delivered), bytesOf(from));
  for (const auto& name : kWorkingFiles) EXPECT_FALSE(exists(name)) << name;
  // The scratch file of an interrupted catalog command goes with them.
  EXPECT_FALSE(exists("obv.txt"));
  EXPECT_FALSE(exists(".tessarel-a1B2c3"));
  EXPECT_TRUE(exists("report/.tessarel-a1B2c3"));
  EXPECT_EQ(slurp("report/ObCat.txt"), "the user's catalog");
  // The printable statements without a Word-ready copy are not delivered.
  EXPECT_FALSE(exists("report/Taheo_Leica405.lst"));
  EXPECT_FALSE(exists("report/PluzLeicaOtch.txt"));

  // The run goes on; a second press finds nothing and says so again.
  session.click(main.Button21);
  EXPECT_EQ(ui.take(), std::vector<std::string>{"message: " + std::string(msg::kDelivered)});
  EXPECT_EQ(slurp("report/PluzLeica.txt"), bytesOf("Taheo"));
}

TEST_F(Delivery, DeliveredCopyIsANewFile) {
  spit("Taheo_Leica405.doc", "statement");
  struct timespec old[2] = {{1422576000, 0}, {1422576000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, "Taheo_Leica405.doc", old, 0), 0);
  session.click(main.Button21);
  struct stat st {};
  ASSERT_EQ(::stat("report/PluzLeicaOtch.doc", &st), 0);
  EXPECT_GT(st.st_mtim.tv_sec, 1422576000);
}

TEST_F(Delivery, ExitDeliversAndEndsTheProgramSilently) {
  makeWorkingFiles();
  session.click(main.BitBtn1);
  EXPECT_EQ(ui.take(), std::vector<std::string>{"quit"});
  for (const auto& [delivered, from] : kDelivered)
    EXPECT_EQ(slurp(std::string("report/") + delivered), bytesOf(from));
  for (const auto& name : kWorkingFiles) EXPECT_FALSE(exists(name)) << name;
}

TEST_F(Delivery, NothingToDeliver) {
  session.click(main.Button21);
  EXPECT_EQ(ui.take(), std::vector<std::string>{"message: " + std::string(msg::kDelivered)});
  session.click(main.BitBtn1);
  EXPECT_EQ(ui.take(), std::vector<std::string>{"quit"});
  for (const auto& [delivered, from] : kDelivered) EXPECT_FALSE(exists(std::string("report/") + delivered));
}

TEST_F(Delivery, WithoutACatalogTheResultsLandInTheWorkingDirectory) {
  main.DirectoryEdit1.text.clear();
  makeWorkingFiles();
  session.click(main.BitBtn1);
  EXPECT_EQ(ui.take(), std::vector<std::string>{"quit"});
  for (const auto& [delivered, from] : kDelivered) EXPECT_EQ(slurp(delivered), bytesOf(from));
  for (const auto& name : kWorkingFiles) EXPECT_FALSE(exists(name)) << name;
}

TEST_F(Delivery, WorkingFileNamesIgnoreLetterCase) {
  spit("TAHEO", bytesOf("Taheo"));
  spit("oluz_leica405.doc", "statement");
  session.click(main.BitBtn1);
  EXPECT_EQ(slurp("report/PluzLeica.txt"), bytesOf("Taheo"));
  EXPECT_EQ(slurp("report/OluzLeicaOtch.doc"), "statement");
  EXPECT_FALSE(exists("TAHEO"));
  EXPECT_FALSE(exists("oluz_leica405.doc"));
}

// A list its computation left unfinished (the placeholder of a survey that
// was killed or stopped by a full disk, an empty resection list, a count that
// disagrees with the records) is not copied over the user's earlier list:
// the user is told which list was kept back, and the exit goes on.
TEST_F(Delivery, UnfinishedListsAreKeptBack) {
  const char* unfinished[] = {
      "     111\r\n     jkt  555 555 555\r\n",  // the placeholder a survey starts with
      "",                                       // created empty, never written
      "         2\r\n  Rp1    1.000 2.000 3.000\r\n",
      "         1\r\n",
      "  one\r\n  Rp1    1.000 2.000 3.000\r\n",
  };
  for (const char* list : unfinished) {
    SCOPED_TRACE(list);
    spit("Taheo", list);
    spit("Oluz", bytesOf("Oluz"));
    spit("report/PluzLeica.txt", "the user's earlier good list");
    session.click(main.BitBtn1);
    EXPECT_EQ(ui.take(), (std::vector<std::string>{
                             "message: " + msg::listKeptBack("Taheo", "report/PluzLeica.txt"), "quit"}));
    EXPECT_EQ(slurp("report/PluzLeica.txt"), "the user's earlier good list");
    EXPECT_EQ(slurp("report/OluzLeica.txt"), bytesOf("Oluz"));
    EXPECT_FALSE(exists("Taheo"));
  }
  // A finished list of no points is delivered.
  spit("Oluz", "         0\r\n");
  session.click(main.Button21);
  EXPECT_EQ(slurp("report/OluzLeica.txt"), "         0\r\n");
}

// A target that cannot be written (a folder in its place) stops the command
// at that step: the steps before it are done, its working file and all later
// ones stay, and neither the closing message nor the end of the program follows.
TEST_F(Delivery, FailedCopyStopsAtItsStep) {
  struct Case {
    const char* blocked;      // the target made unwritable
    std::size_t failingStep;  // index into kWorkingFiles
  };
  const Case cases[] = {{"report/PluzLeica.txt", 6}, {"report/OluzLeicaOtch.doc", 11}};
  for (Widget MainCommands::*button : {&MainCommands::Button21, &MainCommands::BitBtn1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.blocked) + (button == &MainCommands::BitBtn1 ? " exit" : " deliver"));
      makeWorkingFiles();
      ASSERT_EQ(::mkdir(c.blocked, 0755), 0);
      session.click(main.*button);

      const auto events = ui.take();
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0].rfind("message: ", 0), 0u);
      EXPECT_NE(events[0].find(c.blocked), std::string::npos) << events[0];
      for (std::size_t i = 0; i < kWorkingFiles.size(); ++i)
        EXPECT_EQ(exists(kWorkingFiles[i]), i >= c.failingStep) << kWorkingFiles[i];
      EXPECT_EQ(slurp(kWorkingFiles[c.failingStep]), bytesOf(kWorkingFiles[c.failingStep]));
      for (const auto& [delivered, from] : kDelivered) {
        const bool before = std::find(kWorkingFiles.begin(), kWorkingFiles.end(), from) <
                            kWorkingFiles.begin() + static_cast<std::ptrdiff_t>(c.failingStep);
        EXPECT_EQ(slurp(std::string("report/") + delivered), before ? bytesOf(from) : "") << delivered;
      }

      ASSERT_EQ(::rmdir(c.blocked), 0);
      for (const auto& [delivered, from] : kDelivered) ::unlink((std::string("report/") + delivered).c_str());
    }
  }
}

}  // namespace
}  // namespace tessarel::test
