// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Detection: every sample is recognised by its own format's detector and by
// no other. Fuzz: mutated records, truncations, binary junk and a 1 MB line
// given to every reader end in records or a ReadError, never in a crash, a
// hang or another exception.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "formats/raw/geodimeter_reader.h"
#include "formats/raw/gts200_reader.h"
#include "formats/raw/gts7_reader.h"
#include "formats/raw/m5_reader.h"
#include "formats/raw/nikon_raw_reader.h"
#include "formats/raw/raw_job_writers.h"
#include "formats/raw/raw_samples.h"
#include "formats/raw/rw5_reader.h"
#include "formats/raw/sdr33_reader.h"

namespace tessarel::raw {
namespace {

// One row of the table both tests loop over. The samples own their text, so the views handed to
// detect and read stay valid while the row lives.
struct Format {
  const char* name;
  bool (*detect)(std::string_view);
  RawFile (*read)(std::string_view, std::string_view);
  std::vector<std::string> samples;
};

// Builds the table anew on each call. Besides the fixed samples, each row holds sampleJob() put
// through that format's writer, so writers and readers are tested against each other.
std::vector<Format> formats() {
  using namespace testing;
  const RawFile job = sampleJob();
  return {
      {"rw5", detectRw5, readRw5, {std::string(kRw5), std::string(kRw5Gon), writeRw5(job)}},
      {"nikon",
       detectNikonRaw,
       readNikonRaw,
       {std::string(kNikon), std::string(kNikonOld), std::string(kNikonPublic), writeNikonRaw(job)}},
      {"sdr33", detectSdr33, readSdr33, {std::string(kSdr33), std::string(kSdr33Public), writeSdr33(job)}},
      {"gts7", detectGts7, readGts7, {std::string(kGts7), writeGts7(job)}},
      {"geodimeter", detectGeodimeter, readGeodimeter, {std::string(kGeodimeter), writeGeodimeter(job)}},
      {"m5", detectM5, readM5, {m5Sample(), writeM5(job)}},
      {"gts200", detectGts200, readGts200, {std::string(kGts200), std::string(kGts200Public), writeGts200(job)}},
  };
}

TEST(RawDetection, EachSampleIsItsOwnFormatAndNoOther) {
  const std::vector<Format> all = formats();
  for (const Format& owner : all) {
    for (const std::string& sample : owner.samples) {
      // Owner and other must both be references into `all`: the expected answer is whether their
      // addresses match, and a copied row would match nothing, not even itself.
      for (const Format& other : all)
        EXPECT_EQ(other.detect(sample), &other == &owner) << other.name << " on a " << owner.name << " sample:\n"
                                                          << sample.substr(0, 200);
    }
  }
  // Neither text nor junk that is no raw file at all.
  const std::string others[] = {"",
                                "\n\n",
                                "hello world\n",
                                std::string(300, '\0'),
                                "*110001+0000000000000A01 21.022+0000000009000000\n",  // GSI-16
                                "X;Y;Z\n1;2;3\n"};
  for (const std::string& text : others)
    for (const Format& format : all) EXPECT_FALSE(format.detect(text)) << format.name;
}

// Reads `text`; anything but records or a ReadError fails the test.
void readsOrRefuses(const Format& format, const std::string& text, const std::string& what) {
  // The records are dropped, since only the way the read ends matters. There is no time limit
  // here, so a hang shows only as a test that does not finish.
  try {
    format.read(text, "fuzz.raw");
  } catch (const ReadError&) {
  } catch (const std::exception& e) {
    ADD_FAILURE() << format.name << " " << what << ": " << e.what();
  }
}

TEST(RawFuzz, MutationsTruncationsJunkAndLongLines) {
  // The fixed seed repeats the same inputs on every run. One generator serves all rows in turn, so
  // adding a sample or a draw changes every mutation after it.
  std::mt19937 random(20261216);
  const std::string alphabet = "0123456789.,-+=| ;:ABCDEFNOPSTXYZ_?*'()\t\r\n\x01\xff";
  for (const Format& format : formats()) {
    for (const std::string& sample : format.samples) {
      for (std::size_t cut = 0; cut <= sample.size(); cut += 7)
        readsOrRefuses(format, sample.substr(0, cut), "cut");
      for (int round = 0; round < 300; ++round) {
        std::string text = sample;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
          // The + 1 lets an insertion land at the very end and avoids a modulo by zero once
          // erasures have emptied the text. Replacing and erasing need an existing character,
          // hence their checks on `at`.
          const std::size_t at = random() % (text.size() + 1);
          switch (random() % 3) {
            case 0:
              if (at < text.size()) text[at] = alphabet[random() % alphabet.size()];
              break;
            case 1:
              text.insert(at, 1, alphabet[random() % alphabet.size()]);
              break;
            default:
              // Removes 1 to 10 characters; erase stops at the end of the text, so a count
              // reaching past it is harmless.
              if (at < text.size()) text.erase(at, 1 + random() % 10);
          }
        }
        readsOrRefuses(format, text, "mutation");
      }
      std::string junk(4096, '\0');
      for (char& c : junk) c = static_cast<char>(random() % 256);
      readsOrRefuses(format, junk, "junk");
      readsOrRefuses(format, sample + junk, "junk after the sample");
      // Without a newline, find gives npos and npos + 1 wraps to 0, which leaves `line` empty.
      const std::string line = sample.substr(0, sample.find('\n') + 1);
      // Twelve bytes keep the start of a real record ahead of the digits: writeRw5's first line
      // gives "JB,NMJOB1,DT" followed by 1,048,576 nines. A shorter first line, such as "50=JOB1",
      // brings its newline along, and the digits then stand on a line of their own.
      readsOrRefuses(format, sample + line.substr(0, 12) + std::string(1 << 20, '9') + "\n", "1 MB number");
      readsOrRefuses(format, std::string(1 << 20, 'A') + "\n" + sample, "1 MB line first");
    }
  }
}

}  // namespace
}  // namespace tessarel::raw
