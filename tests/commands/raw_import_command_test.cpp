// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The import command over a raw file: every file written beside it, the
// format named in the log, existing files replaced only after Yes and then
// all together or none, the raw file never written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/messages.h"
#include "commands/session.h"
#include "formats/raw/import_messages.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kSample = std::string(TESSAREL_RAW_SAMPLES) + "/gsi/free_station_codes_gsi16.gsi";

struct CommandFixture {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session s{ui};
  MainCommands& w = s.fMain;

  Lines import(const std::string& path) {
    s.command([&] { w.importRaw(path, "ST1"); });
    return ui.take();
  }
};

// No staging file of the import is left behind in `folder`.
void expectNoLeftovers(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().filename().string().rfind(files::kTemporaryPrefix, 0), 0u) << entry.path();
}

// A GSI-16 sample with a free station, codes, face pairs and the
// instrument's coordinates: every file beside it, the format in the log.
TEST(RawImportCommand, WritesEveryFileBesideTheRawFile) {
  CommandFixture f;
  fs::create_directory("in");
  const std::string raw = files::readAll(kSample);
  test::spit("in/job.gsi", raw);
  const Lines events = f.import("in/job.gsi");
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "report [" + std::string(raw::msg::kReportCaption) + "]");
  EXPECT_EQ(events[1], "message: " + raw::msg::formatRecognised("Leica GSI-8/GSI-16"));
  EXPECT_EQ(test::slurp("in/PluzLeicaDat.txt"),
            "       N\r\n"
            " 1.500     90  0  0\r\n"
            "       *\r\n"
            "       B   0  0  0.0   100.000   1.500  90  0  0.0\r\n"
            "       R  90  0  0.0    50.000   1.500  90  0  0.0\r\n"
            "      P1 180  0  0.0    20.000   1.500  90  0  0.0\r\n"
            "      P2 270  0  0.0    10.000   1.500  90  0  0.0\r\n");
  EXPECT_EQ(test::slurp("in/ObCatImport.txt"),
            "     2\r\n"
            "       B   1100.000    2000.000 105.000\r\n"
            "       R   1000.000    2050.000 100.000\r\n");
  EXPECT_EQ(test::slurp("in/PluzLeicaCodes.txt"), "P1 BLDG S\r\nP2 FENCE\r\n");
  EXPECT_EQ(test::slurp("in/PluzLeicaInstr.txt"), "     1\r\n      P2   1000.000    1990.000 100.000\r\n");
  EXPECT_FALSE(test::exists("in/OluzLeicaDat.txt"));
  EXPECT_EQ(f.w.FileNameEdit2.text, "in/PluzLeicaDat.txt");
  EXPECT_EQ(test::slurp("in/job.gsi"), raw);
  expectNoLeftovers("in");
}

// Existing files are replaced only after Yes, and then all of them; a target
// that cannot be replaced (a folder) leaves every file as it was.
TEST(RawImportCommand, ReplacesAllFilesOrNone) {
  CommandFixture f;
  test::spit("job.gsi", files::readAll(kSample));
  test::spit("PluzLeicaDat.txt", "mine\r\n");
  test::spit("PluzLeicaCodes.txt", "codes\r\n");
  EXPECT_EQ(f.import("job.gsi"), Lines{"question [" + std::string(raw::msg::kOverwriteCaption) + "]: " +
                                       msg::gsiOverwrite("PluzLeicaDat.txt, PluzLeicaCodes.txt") + " -> no"});
  EXPECT_EQ(test::slurp("PluzLeicaDat.txt"), "mine\r\n");
  EXPECT_FALSE(test::exists("ObCatImport.txt"));

  fs::create_directory("PluzLeicaInstr.txt");
  f.ui.answers.push_back(true);
  const Lines events = f.import("job.gsi");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(test::slurp("PluzLeicaDat.txt"), "mine\r\n");
  EXPECT_EQ(test::slurp("PluzLeicaCodes.txt"), "codes\r\n");
  EXPECT_FALSE(test::exists("ObCatImport.txt"));
  expectNoLeftovers(".");

  fs::remove("PluzLeicaInstr.txt");
  f.ui.answers.push_back(true);
  EXPECT_GE(f.import("job.gsi").size(), 2u);
  EXPECT_NE(test::slurp("PluzLeicaDat.txt"), "mine\r\n");
  EXPECT_EQ(test::slurp("PluzLeicaCodes.txt"), "P1 BLDG S\r\nP2 FENCE\r\n");
  expectNoLeftovers(".");
}

// A second import in the same folder, of a file without codes, coordinates
// or instrument's points: the files of the first import that it has nothing
// for go with the rest (after Yes), so that the survey draws no lines by the
// old codes and compares with no other job's instrument.
TEST(RawImportCommand, FilesOfAnEarlierImportGoWithIt) {
  CommandFixture f;
  test::spit("job.gsi", files::readAll(kSample));
  EXPECT_GE(f.import("job.gsi").size(), 2u);
  ASSERT_TRUE(test::exists("PluzLeicaInstr.txt"));
  test::spit("plain.gsi",
             "*110001+000000000000000A 84..10+0000000002000000 85..10+0000000001000000 86..10+0000000000100000 88..10+0000000000001500\r\n"
             "*110002+000000000000000B 21.104+0000000000000000 22.104+0000000009000000 31..00+0000000000100000 87..10+0000000000001500\r\n");

  // No: nothing changes.
  EXPECT_EQ(f.import("plain.gsi"),
            Lines{"question [" + std::string(raw::msg::kOverwriteCaption) + "]: " +
                  msg::gsiOverwrite("PluzLeicaDat.txt, ObCatImport.txt, PluzLeicaCodes.txt, PluzLeicaInstr.txt") +
                  " -> no"});
  EXPECT_TRUE(test::exists("PluzLeicaCodes.txt"));

  f.ui.answers.push_back(true);
  const Lines events = f.import("plain.gsi");
  EXPECT_EQ(test::slurp("ObCatImport.txt"), "     1\r\n       A   1000.000    2000.000 100.000\r\n");
  EXPECT_FALSE(test::exists("PluzLeicaCodes.txt"));
  EXPECT_FALSE(test::exists("PluzLeicaInstr.txt"));
  EXPECT_NE(std::find(events.begin(), events.end(), "message: " + raw::msg::earlierImportRemoved("PluzLeicaInstr.txt")),
            events.end());
  expectNoLeftovers(".");
}

}  // namespace
}  // namespace tessarel
