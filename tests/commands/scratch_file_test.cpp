// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// A normaliser writes its scratch file only when the command ends with it
// in place (ScratchFile): on the test example's files disarranged at random
// (blanks and tabs, blank lines, faulty numbers, names the 8-byte cut
// merges), every file the three normalisers leave, their panes and their
// errors are those of the plain way, which writes the scratch file first.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "commands/embedded_data.h"
#include "commands/normaliser_steps.h"
#include "commands/session.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

// The test example's file `name`, its words spaced anew and some of them
// spoilt.
std::string disarranged(std::string_view name, std::mt19937& random) {
  const std::string_view text = embedded::files().at(name);
  const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
  const char* const spacings[] = {" ", "  ", "\t", " \t ", "   "};
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (chance(5)) out += chance(50) ? "\r\n" : " \t\r\n";
    std::size_t at = 0;
    bool first = true;
    while (at < line.size()) {
      const std::size_t wordStart = line.find_first_not_of(" \t", at);
      if (wordStart == std::string_view::npos) break;
      std::size_t wordEnd = line.find_first_of(" \t", wordStart);
      if (wordEnd == std::string_view::npos) wordEnd = line.size();
      std::string word(line.substr(wordStart, wordEnd - wordStart));
      at = wordEnd;
      if (chance(1)) word = chance(50) ? "1,2.3" : "x";         // a number that does not read
      if (first && word.size() == 8 && chance(3)) word += "Z";  // merged with its cut by the 8-byte field
      if (!first || chance(20)) out += spacings[std::uniform_int_distribution<std::size_t>(0, 4)(random)];
      out += word;
      first = false;
    }
    out += "\r\n";
  }
  return out;
}

struct Outcome {
  std::map<std::string, std::string> files;
  std::vector<std::string> pane;
  std::string error;
};

Outcome normalise(Normaliser which, ScratchWriting writing, const std::map<std::string, std::string>& given) {
  test::TempWorkDir dir;
  for (const auto& [name, bytes] : given) test::spit(name, bytes);
  test::RecordingUi ui;
  Session session(ui, '.');
  MainCommands& w = session.fMain;
  w.FileNameEdit1.text = "ObCat.txt";
  w.FileNameEdit2.text = "PluzLeicaDat.txt";
  w.FileNameEdit3.text = "OluzLeicaDat.txt";
  const NormaliserRow& row = normaliserRow(which);
  Outcome outcome;
  try {
    runNormaliser(w, row, writing);
  } catch (const std::exception& error) {
    outcome.error = error.what();
  }
  for (const auto& entry : std::filesystem::directory_iterator("."))
    outcome.files[entry.path().filename().string()] = test::slurp(entry.path().string());
  for (std::string_view line : (w.*row.pane).lines) outcome.pane.emplace_back(line);
  return outcome;
}

TEST(ScratchFile, NormalisersLeaveWhatThePlainWayLeaves) {
  std::mt19937 random(2027);
  int clean = 0, failed = 0;
  for (int round = 0; round < 40; ++round) {
    const std::map<std::string, std::string> given = {
        {"ObCat.txt", disarranged("ObCat.txt", random)},
        {"PluzLeicaDat.txt", disarranged("PluzLeicaDat.txt", random)},
        {"OluzLeicaDat.txt", disarranged("OluzLeicaDat.txt", random)}};
    for (Normaliser which : {Normaliser::kCatalog, Normaliser::kFieldFile, Normaliser::kTaskFile}) {
      SCOPED_TRACE("round " + std::to_string(round) + ", normaliser " + std::to_string(static_cast<int>(which)));
      const Outcome whenKept = normalise(which, ScratchWriting::kWhenKept, given);
      const Outcome first = normalise(which, ScratchWriting::kFirst, given);
      EXPECT_EQ(whenKept.error, first.error);
      EXPECT_EQ(whenKept.files, first.files);
      EXPECT_EQ(whenKept.pane, first.pane);
      (first.error.empty() ? clean : failed) += 1;
    }
  }
  // Both ends of a normaliser were taken.
  EXPECT_GT(clean, 10);
  EXPECT_GT(failed, 10);
}

}  // namespace
}  // namespace tessarel
