// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Stake-out files of the test example: GSI-16 and SDR33 read back by the
// program's own raw readers to the millimetre, SDR33 and CSV in their
// columns, one layer alone, and the names a format cannot carry refused.

#include "exchange/stakeout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "exchange/example_run.h"
#include "formats/raw/gsi_reader.h"
#include "formats/raw/sdr33_reader.h"
#include "map/results.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;
using test::ExampleRun;

std::vector<StakeoutPoint> examplePoints(const LayerSet& layers) {
  return stakeoutPoints(buildLayers(map::readResults(), layers));
}

TEST(Stakeout, Gsi16ReadsBackThroughTheGsiReaderToTheMillimetre) {
  ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportStakeout("gsi16", "s.gsi", ""); });
  const auto events = run.ui.take();
  ASSERT_EQ(events.size(), 2u);
  // 7 catalog points, the 2 resected stations and 16 surveyed points: the 4
  // stations are catalog points, each taken once.
  EXPECT_EQ(events[1], "message: Формат GSI-16: точек 25, записан файл \"s.gsi\"");

  const std::vector<StakeoutPoint> expected = examplePoints(LayerSet{true, true, true, false, false});
  const raw::RawFile read = gsi::read(files::readAll("s.gsi"), "s.gsi");
  // The upload layout is GSI-16: the reader's log says so.
  ASSERT_FALSE(read.log.empty());
  EXPECT_NE(read.log.front().find(msg::kGsiFormat16), std::string::npos) << read.log.front();
  ASSERT_EQ(read.records.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const auto* p = std::get_if<raw::CoordinateRecord>(&read.records[i]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->point, expected[i].name);
    EXPECT_NEAR(*p->northX, expected[i].northX, 0.0005);
    EXPECT_NEAR(*p->eastY, expected[i].eastY, 0.0005);
    EXPECT_NEAR(*p->heightH, expected[i].heightH, 0.0005);
  }
  const files::Lines lines = files::splitLines(files::readAll("s.gsi"));
  EXPECT_EQ(lines[0],
            "*110001+00000000000Helen 71....+000000000control 81..10+0000002254100000 82..10+0000000588240000 "
            "83..10+0000000000325000");
}

TEST(Stakeout, Sdr33ReadsBackThroughTheSdrReaderToTheMillimetre) {
  ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportStakeout("sdr33", "s.sdr", ""); });
  run.ui.take();

  const std::string bytes = files::readAll("s.sdr");
  ASSERT_TRUE(raw::detectSdr33(bytes));
  const raw::RawFile read = raw::readSdr33(bytes, "s.sdr");
  std::vector<const raw::CoordinateRecord*> points;
  for (const raw::Record& record : read.records)
    if (const auto* p = std::get_if<raw::CoordinateRecord>(&record)) points.push_back(p);

  const std::vector<StakeoutPoint> expected = examplePoints(LayerSet{true, true, true, false, false});
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(points[i]->point, expected[i].name);
    EXPECT_EQ(points[i]->code, expected[i].code);
    ASSERT_TRUE(points[i]->northX && points[i]->eastY && points[i]->heightH);
    EXPECT_NEAR(*points[i]->northX, expected[i].northX, 0.0005);
    EXPECT_NEAR(*points[i]->eastY, expected[i].eastY, 0.0005);
    EXPECT_NEAR(*points[i]->heightH, expected[i].heightH, 0.0005);
  }
}

TEST(Stakeout, Sdr33AndCsvHoldThePointsInTheirColumns) {
  ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportStakeout("sdr33", "s.sdr", "control"); });
  run.session.command([&] { run.w.exportStakeout("csv-nez", "s.csv", "survey"); });
  run.ui.take();
  const files::Lines sdr = files::splitLines(files::readAll("s.sdr"));
  ASSERT_EQ(sdr.size(), 2u + 7);
  EXPECT_EQ(sdr[0].substr(0, 9), "00NMSDR33");
  EXPECT_EQ(sdr[0].size(), 46u);
  EXPECT_EQ(sdr[0][44], '1');  // north before east
  EXPECT_EQ(sdr[1].substr(0, 4), "10NM");
  const std::string& baza = sdr[3];  // after Helen
  ASSERT_EQ(baza.size(), 84u);
  EXPECT_EQ(baza.substr(0, 4), "08TP");
  EXPECT_EQ(baza.substr(4, 16), "BazaJKT0        ");
  EXPECT_EQ(std::stod(baza.substr(20, 16)), 593500.0);
  EXPECT_EQ(std::stod(baza.substr(36, 16)), 2325500.0);
  EXPECT_EQ(std::stod(baza.substr(52, 16)), 215.7);
  EXPECT_EQ(baza.substr(68, 16), "control         ");

  const files::Lines csv = files::splitLines(files::readAll("s.csv"));
  ASSERT_EQ(csv.size(), 16u);
  EXPECT_EQ(csv[1], "2,593550.010,2325398.486,239.967,survey");
  EXPECT_EQ(files::readAll("s.csv").find('\n'), files::readAll("s.csv").find("\r\n") + 1);  // CR LF
}

TEST(Stakeout, WhatAFormatCannotCarryIsRefusedAndNothingWritten) {
  const StakeoutPoint ok{"P1", "control", 1, 2, 3};
  struct Case {
    StakeoutLayout layout;
    StakeoutPoint point;
    const char* shown;
  };
  const Case cases[] = {
      {gsi16Layout, {"Рп1", "control", 1, 2, 3}, "Имя точки \"Рп1\" не может быть передано в формате GSI-16"},
      {gsi16Layout, {"007", "control", 1, 2, 3}, "\"007\""},  // read back as 7
      {gsi16Layout, {"A B", "control", 1, 2, 3}, "\"A B\""},
      {gsi16Layout, {"P2", "забор", 1, 2, 3}, "Код \"забор\""},
      {sdr33Layout, {"Рп1", "control", 1, 2, 3}, "в формате SDR33"},
      {sdr33Layout, {"P1234567890123456", "", 1, 2, 3}, "\"P1234567890123456\""},
      {csvNezLayout, {"A,B", "", 1, 2, 3}, "\"A,B\""},
  };
  for (const Case& c : cases) {
    try {
      c.layout({ok, c.point}, "job");
      ADD_FAILURE() << c.point.name << " laid out";
    } catch (const CommandError& e) {
      EXPECT_NE(std::string(e.what()).find(c.shown), std::string::npos) << e.what();
    }
  }

  // One name, two places: refused, since the instrument keeps one point a name.
  ExportLayer control{"control", true, {"kind"}, {}}, survey{"survey", true, {"kind"}, {}};
  control.features.push_back({{{2325500, 593500, 215.7}}, "A1", {{"kind", "control"}}, 215.7});
  survey.features.push_back({{{2325500.0004, 593500, 215.7}}, "A1", {{"kind", "survey"}}, 215.7});  // the same
  EXPECT_EQ(stakeoutPoints({control, survey}).size(), 1u);
  survey.features.front().vertices.front().east += 0.002;
  EXPECT_THROW(stakeoutPoints({control, survey}), CommandError);

  ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportStakeout("gsi8", "s.gsi", ""); });
  run.session.command([&] { run.w.exportStakeout("gsi16", "s.gsi", "sightlines"); });
  EXPECT_EQ(run.ui.take(), (std::vector<std::string>{
                               "message: Неизвестный формат файла разбивки \"gsi8\": gsi16, sdr33 или csv-nez",
                               "message: Неизвестный слой \"sightlines\": control, stations или survey"}));
  EXPECT_FALSE(fs::exists("s.gsi"));
}

}  // namespace
}  // namespace tessarel::exchange
