// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Stake-out files of the test example: GSI-16 and SDR33 read back by the
// program's own raw readers to the millimetre, with the field codes (in
// Latin letters where the format wants them), SDR33 and CSV in their
// columns, one layer alone, and the names a format cannot carry refused.

#include "exchange/stakeout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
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
  run.session.command([&] { run.w.exportStakeout("csv-nez", "all.csv", ""); });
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

// The coded test example (the line-work case): the surveyed points go out
// with their field codes, in Latin letters for GSI-16 and SDR33 (the report
// says so), read back so by the program's readers, and as they are in the
// CSV.
TEST(Stakeout, FieldCodesGoOutInLatinLettersWhereTheFormatWantsThem) {
  ExampleRun run;
  for (const char* name : {"ObCat.txt", "PluzLeicaDat.txt", "PluzLeicaCodes.txt"})
    fs::copy_file(fs::path(TESSAREL_LINE_WORK_CASE) / name, name, fs::copy_options::overwrite_existing);
  run.survey();
  run.ui.take();
  run.session.command([&] { run.w.exportStakeout("gsi16", "s.gsi", "survey"); });
  run.session.command([&] { run.w.exportStakeout("sdr33", "s.sdr", "survey"); });
  run.session.command([&] { run.w.exportStakeout("csv-nez", "s.csv", "survey"); });
  run.session.command([&] { run.w.exportStakeout("csv-nez", "all.csv", ""); });
  const std::vector<std::string> events = run.ui.take();
  const auto latinNote = [](const char* format) {
    return std::string("message: Формат ") + format +
           " не передаёт кириллицу: коды записаны латиницей: ЗД → ZD, ЗАБ → ZAB, ОТМ → OTM, БОРД → BORD, ДЕР → "
           "DER";
  };
  EXPECT_NE(std::find(events.begin(), events.end(), latinNote("GSI-16")), events.end())
      << ::testing::PrintToString(events);
  EXPECT_NE(std::find(events.begin(), events.end(), latinNote("SDR33")), events.end());

  // The GSI reader takes a coordinate block's point and coordinates, not its
  // word 71: the words are read off the lines.
  std::map<std::string, std::string> gsiCodes, sdrCodes;
  for (const std::string& line : files::splitLines(files::readAll("s.gsi"))) {
    const std::size_t code = line.find(" 71....+");
    ASSERT_NE(code, std::string::npos) << line;
    std::string name = line.substr(8, 16), word = line.substr(code + 8, 16);
    name.erase(0, name.find_first_not_of('0'));
    word.erase(0, word.find_first_not_of('0'));
    gsiCodes[name] = word;
  }
  for (const raw::Record& r : raw::readSdr33(files::readAll("s.sdr"), "s.sdr").records)
    if (const auto* p = std::get_if<raw::CoordinateRecord>(&r)) sdrCodes[p->point] = p->code;
  for (const auto* codes : {&gsiCodes, &sdrCodes}) {
    EXPECT_EQ(codes->size(), 16u);
    EXPECT_EQ(codes->at("2"), "ZD");
    EXPECT_EQ(codes->at("49"), "ZAB");
    EXPECT_EQ(codes->at("HelenJKT"), "survey");  // a point without a field code: its kind
  }
  EXPECT_NE(files::readAll("s.csv").find("\r\n2,593550.010,2325398.486,239.967,ЗД\r\n"), std::string::npos);
  // T1, a station that was also surveyed with the code ОТМ, keeps the code.
  EXPECT_NE(files::readAll("all.csv").find("\r\nT1,593613.775,2325403.518,215.685,ОТМ\r\n"), std::string::npos)
      << files::readAll("all.csv");
}

// A code is written as it is when the field takes it, else in Latin
// letters, else left out of that point alone, which the notes name.
TEST(Stakeout, ACodeThatDoesNotFitIsLeftOutOfItsPointAlone) {
  struct Case {
    const char* code;
    CodeField field;
    std::optional<std::string> written;
  };
  const Case cases[] = {
      {"control", CodeField::Gsi, "control"},  {"ЗАБ.1", CodeField::Gsi, "ZAB.1"},
      {"№5", CodeField::Gsi, "No5"},           {"Ель", CodeField::Sdr, "Yel'"},
      {"A B", CodeField::Gsi, std::nullopt},   {"A B", CodeField::Sdr, "A B"},  // a blank parts GSI words
      {"0A", CodeField::Gsi, std::nullopt},    {"0A", CodeField::Sdr, "0A"},    // GSI drops the zero
      {"ЩЩЩЩЩ", CodeField::Sdr, std::nullopt},  // "ShchShchShchShchShch": 20 characters
  };
  for (const Case& c : cases) EXPECT_EQ(codeForInstrument(c.code, c.field), c.written) << c.code;

  const StakeoutFile file =
      gsi16Layout({{"P1", "ЗД", 1, 2, 3}, {"P2", "ЗД 1", 4, 5, 6}, {"P3", "", 7, 8, 9}}, "job");
  const files::Lines lines = files::splitLines(file.bytes);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find(" 71....+00000000000000ZD "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].find(" 71"), std::string::npos) << lines[1];  // written, without its code
  EXPECT_NE(lines[1].find("82..10+0000000000004000"), std::string::npos) << lines[1];
  EXPECT_EQ(file.notes,
            (std::vector<std::string>{
                "Формат GSI-16 не передаёт кириллицу: коды записаны латиницей: ЗД → ZD",
                "Формат GSI-16 не передаёт эти коды и латиницей (латинские буквы и цифры без пробелов, "
                "не длиннее 16 знаков, не с нуля): точки записаны без кода: \"P2\" (код \"ЗД 1\")"}));
}

}  // namespace
}  // namespace tessarel::exchange
