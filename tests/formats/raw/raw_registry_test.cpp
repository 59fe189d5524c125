// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The table of raw formats: every sample recognised as its own format and by
// no other reader; files no reader knows refused with the formats tried; and
// a fuzz of every reader through the registry and the import's writers.

#include "formats/raw/raw_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <set>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "formats/raw/import_messages.h"
#include "formats/raw/raw_import.h"
#include "formats/raw/raw_job_writers.h"
#include "formats/raw/raw_samples.h"

namespace tessarel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The samples: those of raw_samples.h and the generator's job written in each
// format (raw_job_writers.h), and the files of
// tests/formats/raw/samples/<format name in lower case>/.
struct Sample {
  std::string format;
  std::string path;
  std::string bytes;
};
std::vector<Sample> samples() {
  using namespace raw::testing;
  const raw::RawFile job = sampleJob();
  std::vector<Sample> found = {
      {"rw5", "kRw5", std::string(kRw5)},
      {"rw5", "kRw5Gon", std::string(kRw5Gon)},
      {"rw5", "writeRw5", writeRw5(job)},
      {"nikon", "kNikon", std::string(kNikon)},
      {"nikon", "kNikonOld", std::string(kNikonOld)},
      {"nikon", "kNikonPublic", std::string(kNikonPublic)},
      {"nikon", "writeNikonRaw", writeNikonRaw(job)},
      {"sdr33", "kSdr33", std::string(kSdr33)},
      {"sdr33", "kSdr33Public", std::string(kSdr33Public)},
      {"sdr33", "writeSdr33", writeSdr33(job)},
      {"gts7", "kGts7", std::string(kGts7)},
      {"gts7", "writeGts7", writeGts7(job)},
      {"geodimeter", "kGeodimeter", std::string(kGeodimeter)},
      {"geodimeter", "writeGeodimeter", writeGeodimeter(job)},
      {"m5", "m5Sample", m5Sample()},
      {"m5", "writeM5", writeM5(job)},
      {"gts200", "kGts200", std::string(kGts200)},
      {"gts200", "kGts200Public", std::string(kGts200Public)},
      {"gts200", "writeGts200", writeGts200(job)},
  };
  for (const auto& folder : fs::directory_iterator(TESSAREL_RAW_SAMPLES))
    if (folder.is_directory())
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
    const std::vector<const raw::FormatRow*> found = raw::accepting(sample.bytes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(lower(found.front()->name), sample.format);
    formatsWithSamples.insert(sample.format);
    const raw::RawFile file = raw::readRaw(sample.bytes, sample.path);
    EXPECT_FALSE(file.records.empty());
  }
  // Every reader of the table has a sample.
  for (const raw::FormatRow& format : raw::formats()) EXPECT_EQ(formatsWithSamples.count(lower(format.name)), 1u);
}

TEST(RawRegistry, FilesNoReaderKnowsAreRefusedNamingTheFormatsTried) {
  std::string titles;
  for (const raw::FormatRow& format : raw::formats())
    titles += (titles.empty() ? "" : ", ") + std::string(format.title);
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
  const std::string sample = samples().front().bytes;
  for (char c : sample) utf16 += {c, '\0'};
  try {
    raw::formatOf(utf16, "f.raw");
    ADD_FAILURE() << "accepted";
  } catch (const ReadError& e) {
    EXPECT_EQ(e.what(), msg::notPlainText("f.raw", "UTF-16 LE"));
  }

  // The file dialog's filter lists every format.
  const std::string filter = raw::dialogFilter();
  for (const raw::FormatRow& format : raw::formats())
    EXPECT_NE(filter.find(std::string(format.title) + " (" + std::string(format.patterns) + ")"),
              std::string::npos);
}

// Every reader through the registry and the writers: mutated, truncated,
// junk and 1 MB lines are refused with a message or give files; nothing
// else (no crash, no hang, no other exception).
TEST(RawFuzz, EveryReaderTakesMutatedTruncatedAndJunkInput) {
  std::mt19937 random(20261216);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
  std::size_t accepted = 0, refused = 0;
  for (const Sample& sample : samples()) {
    SCOPED_TRACE(sample.path);
    const auto run = [&](const std::string& bytes) {
      try {
        const raw::RawFile file = raw::readRaw(bytes, "f.raw");
        raw::writeImport(file, "f.raw", "ST1");
        ++accepted;
      } catch (const CommandError&) {
        ++refused;
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << " on:\n" << bytes.substr(0, 2000);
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

    std::string junk(1 << 16, '\0');
    for (char& c : junk) c = static_cast<char>(pick(255));
    EXPECT_THROW(raw::readRaw(junk, "f.raw"), CommandError);
    // A 1 MB line: at the start, in the middle, at the end.
    const std::string long_line(1 << 20, '7');
    run(long_line + "\r\n" + sample.bytes);
    run(sample.bytes.substr(0, sample.bytes.size() / 2) + long_line +
        sample.bytes.substr(sample.bytes.size() / 2));
    run(sample.bytes + long_line);
  }
  // Both ways are exercised.
  EXPECT_GT(accepted, 100u);
  EXPECT_GT(refused, 1000u);
}

}  // namespace
}  // namespace tessarel
