// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The table of raw formats: every sample recognised as its own format and by
// no other reader; files no reader knows refused with the formats tried;
// the import command over a sample (every file written, all or none); and a
// fuzz of every reader through the registry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/errors.h"
#include "app/files.h"
#include "app/messages.h"
#include "app/session.h"
#include "formats/raw/raw_import.h"
#include "formats/raw/import_messages.h"
#include "formats/raw/raw_registry.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The samples: tests/formats/raw_samples/<format name in lower case>/*.
struct Sample {
  std::string format;
  std::string path;
  std::string bytes;
};
std::vector<Sample> samples() {
  std::vector<Sample> found;
  for (const auto& folder : fs::directory_iterator(TESSAREL_RAW_SAMPLES))
    for (const auto& file : fs::directory_iterator(folder.path()))
      found.push_back({folder.path().filename().string(), file.path().string(), files::readAll(file.path())});
  std::sort(found.begin(), found.end(), [](const Sample& a, const Sample& b) { return a.path < b.path; });
  return found;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

TEST(RawRegistry, EverySampleIsRecognisedByItsOwnReaderAlone) {
  const std::vector<Sample> all = samples();
  std::set<std::string> formatsWithSamples;
  for (const Sample& sample : all) {
    SCOPED_TRACE(sample.path);
    const std::vector<const raw::FormatSpec*> found = raw::accepting(sample.bytes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(lower(found.front()->name), sample.format);
    formatsWithSamples.insert(sample.format);
    const raw::RawFile file = raw::readRaw(sample.bytes, sample.path);
    EXPECT_FALSE(file.records.empty());
  }
  // Every reader of the table has a sample.
  for (const raw::FormatSpec& format : raw::formats()) EXPECT_EQ(formatsWithSamples.count(lower(format.name)), 1u);
}

TEST(RawRegistry, FilesNoReaderKnowsAreRefusedNamingTheFormatsTried) {
  std::string titles;
  for (const raw::FormatSpec& format : raw::formats()) titles += (titles.empty() ? "" : ", ") + std::string(format.title);
  for (const std::string bytes : {"", "\r\n\r\n", "hello world\r\n", "A 1000 2000 100\r\n", "\x01\x02\x7f"}) {
    try {
      raw::formatOf(bytes, "f.raw");
      ADD_FAILURE() << "accepted " << bytes;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.what(), raw::msg::notRecognised("f.raw", titles));
    }
  }
  // A UTF-16 file gets the encoding message every reader gives.
  std::string utf16("\xFF\xFE", 2);
  for (char c : samples().front().bytes) utf16 += {c, '\0'};
  try {
    raw::formatOf(utf16, "f.raw");
    ADD_FAILURE() << "accepted";
  } catch (const ReadError& e) {
    EXPECT_EQ(e.what(), msg::notPlainText("f.raw", "UTF-16 LE"));
  }

  // The file dialog's filter lists every format.
  const std::string filter = raw::dialogFilter();
  for (const raw::FormatSpec& format : raw::formats())
    EXPECT_NE(filter.find(std::string(format.title) + " (" + std::string(format.patterns) + ")"), std::string::npos);
}

struct CommandFixture {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session s{ui};
  TfMain& w = s.fMain;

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
  const std::string raw = files::readAll(std::string(TESSAREL_RAW_SAMPLES) + "/gsi/free_station_codes_gsi16.gsi");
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
  test::spit("job.gsi", files::readAll(std::string(TESSAREL_RAW_SAMPLES) + "/gsi/free_station_codes_gsi16.gsi"));
  test::spit("PluzLeicaDat.txt", "mine\r\n");
  test::spit("PluzLeicaCodes.txt", "codes\r\n");
  EXPECT_EQ(f.import("job.gsi"),
            Lines{"question [" + std::string(raw::msg::kOverwriteCaption) +
                  "]: " + msg::gsiOverwrite("PluzLeicaDat.txt, PluzLeicaCodes.txt") + " -> no"});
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

// Every reader through the registry and the writers: mutated, truncated,
// junk and 1 MB lines are refused with a message or give files; nothing
// else (no crash, no hang, no other exception).
TEST(RawFuzz, EveryReaderTakesMutatedTruncatedAndJunkInput) {
  std::mt19937 random(20261216);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
  for (const Sample& sample : samples()) {
    SCOPED_TRACE(sample.path);
    std::size_t accepted = 0, refused = 0;
    const auto run = [&](const std::string& bytes) {
      try {
        const raw::RawFile file = raw::readRaw(bytes, "f.raw");
        raw::writeImport(file, "f.raw", "ST1");
        ++accepted;
      } catch (const CommandError&) {
        ++refused;
      }
    };
    for (int round = 0; round < 1500; ++round) {
      std::string bytes = sample.bytes;
      for (int m = 1 + static_cast<int>(pick(3)); m > 0 && !bytes.empty(); --m) {
        const std::size_t at = pick(bytes.size() - 1);
        switch (pick(4)) {
          case 0:
            bytes[at] = static_cast<char>(pick(255));
            break;
          case 1:
            if (bytes[at] >= '0' && bytes[at] <= '9') bytes[at] = static_cast<char>('0' + pick(9));
            break;
          case 2:
            bytes.erase(at, pick(30));
            break;
          case 3:
            bytes.resize(at);
            break;
          default:
            bytes.insert(at, bytes.substr(pick(bytes.size() - 1), pick(60)));
        }
      }
      run(bytes);
    }
    EXPECT_GT(accepted, 50u);
    EXPECT_GT(refused, 50u);

    std::string junk(1 << 16, '\0');
    for (char& c : junk) c = static_cast<char>(pick(255));
    EXPECT_THROW(raw::readRaw(junk, "f.raw"), CommandError);
    // A 1 MB line: at the start, in the middle, at the end.
    const std::string long_line(1 << 20, '7');
    run(long_line + "\r\n" + sample.bytes);
    run(sample.bytes.substr(0, sample.bytes.size() / 2) + long_line + sample.bytes.substr(sample.bytes.size() / 2));
    run(sample.bytes + long_line);
  }
}

}  // namespace
}  // namespace tessarel
