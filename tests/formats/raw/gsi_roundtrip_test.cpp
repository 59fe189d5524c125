// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The test example's field file written as GSI by a small generator and
// imported back; and a fuzz of the reader: mutated, truncated and junk
// input is refused with a message or gives files the normalisers take.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>

#include "base/errors.h"
#include "base/files.h"
#include "commands/session.h"
#include "formats/field_file.h"
#include "formats/fields.h"
#include "formats/raw/gsi_import.h"
#include "formats/source_lines.h"
#include "formats/task_file.h"
#include "formats/words.h"
#include "commands/test_example.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using Lines = std::vector<std::string>;

struct Row8 {
  std::string name;
  double hd, hm, hs, slope, target, vd, vm, vs;
};
struct StationBlock {
  std::string name;
  double height, zd, zm, zs;
  std::string orientation;
  std::vector<Row8> rows;
};

// The normalised field file read back by its layout.
std::vector<StationBlock> parseField(const Lines& lines) {
  std::vector<StationBlock> blocks;
  std::size_t i = 0;
  while (i < lines.size()) {
    StationBlock b;
    b.name = trim(lines[i]);
    std::istringstream(lines[i + 1]) >> b.height >> b.zd >> b.zm >> b.zs;
    b.orientation = trim(lines[i + 2]);
    for (i += 3; i < lines.size() && !lines[i].empty(); ++i) {
      Row8 r;
      r.name = trim(lines[i].substr(0, 8));
      std::istringstream(lines[i].substr(8)) >> r.hd >> r.hm >> r.hs >> r.slope >> r.target >> r.vd >> r.vm >>
          r.vs;
      b.rows.push_back(r);
    }
    ++i;  // the empty line between blocks
    blocks.push_back(b);
  }
  return blocks;
}

// A GSI word with the value's digits zero-filled to 8 or 16 characters.
std::string word(const std::string& head, long long value, bool gsi16) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%0*lld", gsi16 ? 16 : 8, value < 0 ? -value : value);
  return head + (value < 0 ? "-" : "+") + digits;
}
std::string nameWord(const std::string& name, bool gsi16) {
  return (gsi16 ? "*110001+" : "110001+") + std::string((gsi16 ? 16 : 8) - name.size(), '0') + name;
}
long long sexagesimal(double d, double m, double s) {
  return static_cast<long long>(d) * 100000 + static_cast<long long>(m) * 1000 + std::llround(s * 10);
}
long long millimetres(double metres) { return std::llround(metres * 1000); }

// Station coordinates for the set-up blocks: the catalog's, and T1 as the
// survey computes it.
struct Known {
  const char* name;
  double x, y, h;
};
const Known kStations[] = {{"BazaJKT0", 593500.000, 2325500.000, 215.700},
                           {"T1", 593613.775, 2325403.518, 215.685},
                           {"pp2222", 593951.780, 2325309.070, 205.321},
                           {"pp3333", 593816.320, 2325635.030, 200.555}};

// The generator: set-ups in GSI-16 (coordinates need more than 8 digits),
// measurements in GSI-8 or GSI-16.
std::string toGsi(const std::vector<StationBlock>& blocks, bool gsi16) {
  std::string out;
  for (const StationBlock& b : blocks) {
    const Known* known = nullptr;
    for (const Known& k : kStations)
      if (b.name == k.name) known = &k;
    if (!known) return {};
    out += nameWord(b.name, true) + " " + word("84..10", millimetres(known->y), true) + " " +
           word("85..10", millimetres(known->x), true) + " " + word("86..10", millimetres(known->h), true) + " " +
           word("88..10", millimetres(b.height), true) + "\r\n";
    for (const Row8& r : b.rows)
      out += nameWord(r.name, gsi16) + " " + word("21.104", sexagesimal(r.hd, r.hm, r.hs), gsi16) + " " +
             word("22.104", sexagesimal(r.vd, r.vm, r.vs), gsi16) + " " +
             word("31..00", millimetres(r.slope), gsi16) + " " + word("87..10", millimetres(r.target), gsi16) +
             "\r\n";
  }
  return out;
}

// The field normaliser run through its command on a file of these lines.
Lines normalised(const Lines& lines) {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session s{ui};
  test::spit("PluzLeicaDat.txt", files::joinLines(lines));
  s.type(s.fMain.FileNameEdit2, "PluzLeicaDat.txt");
  s.click(s.fMain.Button8);
  EXPECT_TRUE(ui.take().empty());
  return files::splitLines(test::slurp("PluzLeicaDat.txt"));
}

TEST(GsiRoundTrip, TheTestExampleComesBack) {
  const Lines example = normalised(guide::testFieldFile());
  const std::vector<StationBlock> blocks = parseField(example);
  ASSERT_EQ(blocks.size(), 4u);

  // What GSI cannot carry: the import orients each station on its first
  // sighting (the backsight) and writes МО 90 00 00. The rows come back as
  // they were.
  Lines expected = example;
  std::size_t start = 0;
  for (const StationBlock& b : blocks) {
    expected[start + 1] = Row().number(b.height, 6, 3).number(90, 7, 0).number(0, 3, 0).number(0, 3, 0).str();
    expected[start + 2] = Row().name(b.rows.front().name).str();
    start += 3 + b.rows.size() + 1;
  }

  for (bool gsi16 : {false, true}) {
    SCOPED_TRACE(gsi16 ? "GSI-16" : "GSI-8");
    const std::string gsi = toGsi(blocks, gsi16);
    ASSERT_FALSE(gsi.empty());
    const gsi::ImportResult result = gsi::importGsi(gsi, "example.gsi", "ST1");
    EXPECT_EQ(result.stations, 4u);
    EXPECT_EQ(result.rows, 16u);
    EXPECT_TRUE(result.taskLines.empty());
    EXPECT_EQ(normalised(result.fieldLines), expected);
  }
}

// The normalisers take what the import writes, and a second run changes nothing.
void expectNormalisersTake(const gsi::ImportResult& result) {
  if (!result.fieldLines.empty()) {
    const auto layout = [](const LineBlock& lines) {
      const UserFile file("PluzLeicaDat.txt", lines);
      LineBlock out;
      field_file::layoutPass(field_file::markingPass(collapseBlankLines(numberLines(file.lines()))), file, out);
      return out;
    };
    const LineBlock once = layout(result.fieldLines);
    EXPECT_EQ(layout(once), once);
  }
  if (!result.taskLines.empty()) task_file::checkTasks(UserFile("OluzLeicaDat.txt", result.taskLines));
}

TEST(GsiFuzz, MutatedTruncatedAndJunkInputNeverCrashes) {
  const std::vector<StationBlock> blocks = parseField(normalised(guide::testFieldFile()));
  const std::string seeds[] = {
      toGsi(blocks, false),
      toGsi(blocks, true),
      "110001+0000000N 88..10+00001500\r\n110002+0000000B 21.102+05000000 22.102+10000000 32..06+00100000\n"
      "110003+0000000R 21.103+10000000 22.105+16000000 31..01+00050000 87..17+00001500 51....+0000+000\r"
      "410004+00000012 42....+00001810 110005+000000P1 81..00+00012000 82..00-00034000 83..08+00001000\n",
  };
  std::mt19937 random(20261216);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
  std::size_t accepted = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = seeds[round % 3];
    const int mutations = 1 + static_cast<int>(pick(3));
    for (int m = 0; m < mutations && !bytes.empty(); ++m) {
      const std::size_t at = pick(bytes.size() - 1);
      switch (pick(5)) {
        case 0:  // any byte
          bytes[at] = static_cast<char>(pick(255));
          break;
        case 1:  // another digit: values change, the form stays
          if (bytes[at] >= '0' && bytes[at] <= '9') bytes[at] = static_cast<char>('0' + pick(9));
          break;
        case 2:  // a piece cut out
          bytes.erase(at, pick(20));
          break;
        case 3:  // truncated
          bytes.resize(at);
          break;
        case 4:  // a piece repeated
          bytes.insert(at, bytes.substr(pick(bytes.size() - 1), pick(40)));
          break;
        default:  // junk
          for (std::size_t j = pick(16); j > 0; --j)
            bytes.insert(bytes.begin() + at, static_cast<char>(pick(255)));
      }
    }
    try {
      const gsi::ImportResult result = gsi::importGsi(bytes, "f.gsi", "ST1");
      ++accepted;
      expectNormalisersTake(result);
    } catch (const CommandError&) {
      ++refused;
    }
  }
  // Both ways are exercised.
  EXPECT_GT(accepted, 100u);
  EXPECT_GT(refused, 100u);

  // Binary junk and a large file.
  std::string junk(1 << 16, '\0');
  for (char& c : junk) c = static_cast<char>(pick(255));
  EXPECT_THROW(gsi::importGsi(junk, "f.gsi", "ST1"), CommandError);
  std::string large;
  for (int i = 0; i < 2000; ++i) large += seeds[0];
  const gsi::ImportResult result = gsi::importGsi(large, "f.gsi", "ST1");
  EXPECT_EQ(result.rows, 2000u * 16);
}

}  // namespace
}  // namespace tessarel
