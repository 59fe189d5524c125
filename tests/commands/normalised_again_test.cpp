// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The catalog's normaliser, given the lines its layout wrote last, takes them
// as they are (catalogPassesTakenAsLaidOut). On random and adversarial
// catalogs (runs of blanks and tabs, every kind of line end, blank lines,
// names cut, cut on a blank or inside a letter, names of digits or of none,
// numbers rounded on a half, negative zeros, numbers wider than their field
// or too large to read back, exponents, faulty numbers), normalised once and
// then again, sometimes changed in between, every file the second run
// leaves, its pane, its messages and its error are those of the plain way,
// which lays the file out anew.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "commands/normaliser_steps.h"
#include "commands/session.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

template <std::size_t N>
const char* pick(const char* const (&from)[N], std::mt19937& random) {
  return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

std::string randomNumber(std::mt19937& random) {
  static const char* const kNumbers[] = {"0",
                                         "-0",
                                         "-0.0004",
                                         "0.0005",
                                         "1.0005",
                                         "-1.0005",
                                         "2.675",
                                         "1234.5675",
                                         "999.9995",
                                         "-999.9995",
                                         "1234567.123",
                                         "-1234567.123",
                                         "12345678.9",
                                         "99999999.9996",
                                         "123456789012",
                                         "1e3",
                                         "1E-3",
                                         "-2.5e2",
                                         "1e20",
                                         "-1e300",
                                         "0.1e1",
                                         "+5",
                                         ".5",
                                         "5.",
                                         "007.250",
                                         "1,5",
                                         "x"};
  const int kind = std::uniform_int_distribution<int>(0, 3)(random);
  if (kind == 0) return pick(kNumbers, random);
  // A plain decimal with up to six decimals.
  const double value = std::uniform_real_distribution<double>(-20000, 20000)(random);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::uniform_int_distribution<int>(0, 6)(random), value);
  return text;
}

std::string randomName(std::mt19937& random) {
  static const char* const kNames[] = {"P1",         "Rp 12",  "ABCDEFGH", "ABCDEFGHIJ", "ABCDEFGHIK", "AB CDEFGH",
                                       "ABCDEFG HI", "Пункт1", "Пу 1",     "ПунктОдин",  "",           "1.5",
                                       "12",         "-",      "a\tb",     "a  b",       "Z"};
  return std::uniform_int_distribution<int>(0, 2)(random) == 0
             ? "N" + std::to_string(std::uniform_int_distribution<int>(1, 99)(random))
             : pick(kNames, random);
}

std::string randomCatalog(std::mt19937& random) {
  const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
  static const char* const kSpacings[] = {" ", "  ", "\t", " \t ", "\t\t"};
  static const char* const kHeaders[] = {"5", "  12  ", "", "\t", "Каталог"};
  static const char* const kEnds[] = {"\r\n", "\n", "\r"};
  const std::string end = pick(kEnds, random);
  std::string out = std::string(pick(kHeaders, random)) + end;
  const int rows = std::uniform_int_distribution<int>(0, 25)(random);
  // Most catalogs read through; some carry the occasional faulty row.
  const int faults = chance(70) ? 0 : 8;
  for (int i = 0; i < rows; ++i) {
    if (chance(8)) out += chance(50) ? std::string() + end : std::string(" \t") + end;
    if (chance(15)) out += pick(kSpacings, random);
    std::string row = randomName(random);
    for (int n = 0; n < 3; ++n) {
      std::string number = randomNumber(random);
      while (!chance(faults) && (number == "1,5" || number == "x" || number == "-1e300"))
        number = randomNumber(random);
      if (!row.empty() || chance(50)) row += pick(kSpacings, random);
      row += number;
    }
    out += row;
    if (chance(15)) out += pick(kSpacings, random);
    out += end;
  }
  return out;
}

struct Outcome {
  std::map<std::string, std::string> files;
  std::vector<std::string> pane;
  std::vector<std::string> events;
  std::string error;
  bool taken = false;  // the second run was given the lines the first laid out
};

// Normalises `catalog` once, writes `changed` over it when there is one, and
// normalises it again the way `again` says.
Outcome normaliseTwice(const std::string& catalog, const std::string& changed, LaidOutAgain again) {
  test::TempWorkDir dir;
  test::spit("ObCat.txt", catalog);
  test::RecordingUi ui;
  Session session(ui, '.');
  MainCommands& w = session.fMain;
  w.FileNameEdit1.text = "ObCat.txt";
  const NormaliserRow& row = normaliserRow(Normaliser::kCatalog);
  Outcome outcome;
  try {
    runNormaliser(w, row);
  } catch (const std::exception&) {
  }
  if (!changed.empty()) test::spit("ObCat.txt", changed);
  ui.events.clear();
  outcome.taken = w.catalogLaidOut && *w.catalogLaidOut == LineBlock::fromBytes(test::slurp("ObCat.txt"));
  try {
    runNormaliser(w, row, ScratchWriting::kWhenKept, again);
  } catch (const std::exception& error) {
    outcome.error = error.what();
  }
  for (const auto& entry : std::filesystem::directory_iterator("."))
    outcome.files[entry.path().filename().string()] = test::slurp(entry.path().string());
  for (std::string_view line : w.Memo1.lines) outcome.pane.emplace_back(line);
  outcome.events.assign(ui.events.begin(), ui.events.end());
  return outcome;
}

TEST(NormalisedAgain, TheCatalogTakenAsLaidOutLeavesWhatTheLayoutLeaves) {
  std::mt19937 random(2029);
  int taken = 0, changed = 0, failed = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string catalog = randomCatalog(random);
    // Now and then the file is changed between the runs: a row added, or a
    // byte of it replaced.
    std::string edited;
    if (std::uniform_int_distribution<int>(0, 99)(random) < 20) {
      test::TempWorkDir dir;
      test::spit("ObCat.txt", catalog);
      test::RecordingUi ui;
      Session session(ui, '.');
      session.fMain.FileNameEdit1.text = "ObCat.txt";
      try {
        runNormaliser(session.fMain, normaliserRow(Normaliser::kCatalog));
      } catch (const std::exception&) {
      }
      edited = test::slurp("ObCat.txt");
      if (edited.size() > 10 && std::uniform_int_distribution<int>(0, 1)(random) == 0)
        edited[std::uniform_int_distribution<std::size_t>(8, edited.size() - 3)(random)] = '7';
      else
        edited += "Q9 1.5 2.5 3.5\r\n";
    }
    const Outcome asLaidOut = normaliseTwice(catalog, edited, LaidOutAgain::kTakenAsLaidOut);
    const Outcome anew = normaliseTwice(catalog, edited, LaidOutAgain::kLaidOutAnew);
    EXPECT_EQ(asLaidOut.error, anew.error);
    EXPECT_EQ(asLaidOut.files, anew.files);
    EXPECT_EQ(asLaidOut.pane, anew.pane);
    EXPECT_EQ(asLaidOut.events, anew.events);
    if (asLaidOut.taken) ++taken;
    if (!edited.empty() && !asLaidOut.taken) ++changed;
    if (!anew.error.empty()) ++failed;
  }
  // The shortcut was taken, the changed files were laid out anew, and some
  // catalogs failed on the second run as on the first.
  EXPECT_GT(taken, 100);
  EXPECT_GT(changed, 20);
  EXPECT_GT(failed, 20);
}

}  // namespace
}  // namespace tessarel
