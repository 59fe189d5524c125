// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Coordinates read in: CSV of each separator and column order, the
// coordinate records of raw formats (GSI, SDR33) and LandXML CgPoints into a
// catalog that the catalog's
// normaliser takes as it is; rows and names that cannot be kept refused
// with their line; mutated and binary files never crash the reader.

#include "exchange/points_in.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/files.h"
#include "commands/session.h"
#include "exchange/example_run.h"
#include "exchange/export_request.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;

// The catalog's normaliser run on `catalog` (as the window's "read catalog"
// does) and the working copy it makes.
std::string normalised(const std::string& catalog) {
  test::RecordingUi ui;
  Session session(ui);
  session.fMain.FileNameEdit1.text = catalog;
  session.click(session.fMain.Button1);
  return files::readAll("ob.cat");
}

const char* const kExpected =
    "     3\r\n"
    "BazaJKT0 593500.000 2325500.000 215.700\r\n"
    "  pp1111 593718.950 2324953.470 225.123\r\n"
    "     \xd0\xef"
    "1 593951.780 2325309.070 205.321\r\n";

TEST(PointsIn, EachSeparatorAndOrderGivesACatalogTheNormaliserKeeps) {
  test::TempWorkDir dir;
  struct Case {
    const char* name;
    std::string text;
    bool eastFirst;
  };
  const Case cases[] = {
      {"semicolon NEZ with header",
       "name;north_X;east_Y;H;kind\r\nBazaJKT0;593500.000;2325500.000;215.700;control\r\n"
       "pp1111;593718.95;2324953.47;225.123;control\r\nРп1;593951.78;2325309.07;205.321;\r\n",
       false},
      {"semicolon ENZ",
       "BazaJKT0;2325500.000;593500.000;215.700\npp1111;2324953.47;593718.95;225.123\nРп1;2325309.07;593951.78;"
       "205.321\n",
       true},
      {"comma NEZ with header",
       "Name,X,Y,H\r\nBazaJKT0,593500,2325500,215.7\r\npp1111,593718.950,2324953.470,225.123\r\nРп1,593951.78,"
       "2325309.07,205.321\r\n",
       false},
      {"comma ENZ",
       "BazaJKT0,2325500,593500,215.7\npp1111,2324953.470,593718.950,225.123,x\n\nРп1,2325309.07,593951.78,205."
       "321\n",
       true},
      {"blanks NEZ, Windows-1251",
       cp1251::fromUtf8("  BazaJKT0  593500 2325500\t215.7\r\npp1111 593718.950 2324953.470 225.123\r\n"
                        "Рп1 593951.780 2325309.070 205.321")
           .bytes,
       false},
      {"blanks ENZ with header",
       "Pt E N Z\nBazaJKT0 2325500 593500 215.7\npp1111 2324953.47 593718.95 225.123\nРп1 2325309.07 593951.78 "
       "205.321\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files::writeAll("points.txt", c.text);
    fs::remove("points_catalog.txt");
    test::RecordingUi ui;
    Session session(ui);
    session.command([&] { session.fMain.importPoints("points.txt", c.eastFirst); });
    const auto events = ui.take();
    ASSERT_EQ(events.size(), 3u) << events.front();
    EXPECT_EQ(events[2], "message: Записан каталог \"points_catalog.txt\"");
    const std::string catalog = files::readAll("points_catalog.txt");
    EXPECT_EQ(catalog, kExpected);
    EXPECT_EQ(normalised("points_catalog.txt"), catalog);
  }
}

TEST(PointsIn, RawCoordinateRecordsAndLandXmlOfTheProgramComeBackAsTheirPoints) {
  test::ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportStakeout("gsi16", "g.gsi", "control"); });
  run.session.command([&] { run.w.exportStakeout("sdr33", "s.sdr", "control"); });
  run.session.command([&] {
    run.w.exportResults(
        ExportRequest{ExportFormat::LandXml, "l.xml", "", LayerSet{true, false, false, false, false}});
  });
  run.session.command([&] { run.w.importPoints("g.gsi", false); });
  run.session.command([&] { run.w.importPoints("s.sdr", false); });
  run.session.command([&] { run.w.importPoints("l.xml", false); });
  const auto events = run.ui.take();
  EXPECT_NE(std::find(events.begin(), events.end(), "message: Прочитано точек: 7 (GSI) из файла \"g.gsi\""),
            events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "message: Прочитано точек: 7 (SDR33) из файла \"s.sdr\""),
            events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "message: Прочитано точек: 7 (LandXML) из файла \"l.xml\""),
            events.end());
  // The test catalog, normalised, is what both give back.
  const std::string catalog = normalised("ObCat.txt");
  EXPECT_EQ(files::readAll("g_catalog.txt"), catalog);
  EXPECT_EQ(files::readAll("s_catalog.txt"), catalog);
  EXPECT_EQ(files::readAll("l_catalog.txt"), catalog);
}

TEST(PointsIn, RowsAndNamesThatCannotBeKeptAreRefusedWithTheirLine) {
  test::TempWorkDir dir;
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"A;1;2;3\nB;1;x;3\n", "строка 2: \"B;1;x;3\" - ожидается имя, две координаты и высота"},
      {"A 1 2 3\nB 1 2\n", "строка 2"},
      {"A;1;2;3\nLongName9;1;2;3\n", "строка 2: имя \"LongName9\" не помещается в каталог"},
      {"A;1;2;3\nB;4;5;6\nA;7;8;9\n", "строки 1 и 3: имя \"A\" встречается дважды"},
      {"A;1;2;3\nA;1;2;3\nA;1;2.002;3\n", "строки 1 и 3: имя \"A\" встречается дважды"},  // 2 mm off
      {"A B;1;2;3\n", "имя \"A B\""},
      {";1;2;3\n", "строка 1: имя \"\""},
      {"Ѣ1;1;2;3\n", "имя \"Ѣ1\""},  // no Windows-1251 byte
      {"*110001+0000000000000001 81..10+0000000000001000\n", "строка 1: в записи координат GSI нет слова 81, 82"},
      {"<?xml version=\"1.0\"?>\n<LandXML><CgPoints>\n<CgPoint name=\"A\">1 2</CgPoint></CgPoints></LandXML>",
       "строка 3: у точки CgPoint \"A\" нет трёх координат"},
      {"<?xml version=\"1.0\"?>\n<LandXML><CgPoints>", "не читается как XML"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    files::writeAll("bad.txt", c.text);
    test::RecordingUi ui;
    Session session(ui);
    session.command([&] { session.fMain.importPoints("bad.txt", false); });
    const auto events = ui.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(c.shown), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("\"bad.txt\""), std::string::npos) << events[0];
    EXPECT_FALSE(fs::exists("bad_catalog.txt"));
  }
}

// A raw file often repeats a point's coordinate record: a name met again
// within 1 mm (plan and height) of its first position is taken once, and the
// report names it.
TEST(PointsIn, RepeatsAtTheSamePositionAreTakenOnce) {
  test::TempWorkDir dir;
  files::writeAll("p.csv", "A;1;2;3\nB;4;5;6\nA;1.0004;2.0003;3.0009\nB;4;5;6\nC;7;8;9\n");
  test::RecordingUi ui;
  Session session(ui);
  session.command([&] { session.fMain.importPoints("p.csv", false); });
  EXPECT_EQ(files::readAll("p_catalog.txt"),
            "     3\r\n       A      1.000       2.000   3.000\r\n       B      4.000       5.000   6.000\r\n"
            "       C      7.000       8.000   9.000\r\n");
  const auto events = ui.take();
  EXPECT_NE(std::find(events.begin(), events.end(),
                      "message: Повторённые точки с теми же координатами (в пределах 1 мм) взяты в каталог по "
                      "одному разу: \"A\", \"B\""),
            events.end());
  EXPECT_NE(std::find_if(events.begin(), events.end(),
                         [](const std::string& e) { return e.find("Прочитано точек: 5") != std::string::npos; }),
            events.end());
}

// The catalog written beside the file is the target of the shared replace
// step: asked once (in the words of export and plan), kept after No,
// replaced whole after Yes, and refused when it is the catalog picked in the
// window.
TEST(PointsIn, AnExistingCatalogIsReplacedOnlyAfterYes) {
  test::TempWorkDir dir;
  files::writeAll("p.csv", "A;1;2;3\n");
  files::writeAll("p_catalog.txt", "the user's own");
  test::RecordingUi ui;
  Session session(ui);
  session.command([&] { session.fMain.importPoints("p.csv", false); });
  EXPECT_EQ(files::readAll("p_catalog.txt"), "the user's own");
  EXPECT_EQ(ui.take(), std::vector<std::string>{
                           "question [Импорт координат]: Файл \"p_catalog.txt\" существует. Перезаписать? -> no"});

  ui.answers.push_back(true);
  session.command([&] { session.fMain.importPoints("p.csv", false); });
  EXPECT_EQ(ui.take().front(),
            "question [Импорт координат]: Файл \"p_catalog.txt\" существует. Перезаписать? -> yes");
  EXPECT_EQ(files::readAll("p_catalog.txt"), "     1\r\n       A      1.000       2.000   3.000\r\n");

  session.fMain.FileNameEdit1.text = "p_catalog.txt";
  ui.answers.push_back(true);
  files::writeAll("p.csv", "B;4;5;6\n");
  session.command([&] { session.fMain.importPoints("p.csv", false); });
  const auto events = ui.take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("Файл \"p_catalog.txt\" не записан: это каталог"), std::string::npos) << events[0];
  EXPECT_EQ(files::readAll("p_catalog.txt"), "     1\r\n       A      1.000       2.000   3.000\r\n");
}

// Truncated, mutated and binary inputs of each kind (CSV, GSI, LandXML,
// SDR33): the reader either reads or throws one of the program's errors.
TEST(PointsIn, MutatedAndBinaryFilesNeverCrashTheReader) {
  const std::string seeds[] = {
      "name;north_X;east_Y;H\nA;1;2;3\nB;4;5;6\n",
      "*110001+00000000BazaJKT0 71....+000000000control 81..10+0000002325500000 82..10+0000000593500000 "
      "83..10+0000000000215700\r\n",
      "<?xml version=\"1.0\"?><LandXML><CgPoints><CgPoint name=\"A\">1 2 3</CgPoint></CgPoints></LandXML>",
      "00NMSDR33 V04-04.02                     111111\r\n10NMs               121111\r\n"
      "08TPBazaJKT0        593500.0000     2325500.0000    215.7000        control         \r\n",
  };
  std::mt19937 random(28);
  for (const std::string& seed : seeds) {
    for (int round = 0; round < 400; ++round) {
      std::string bytes = seed;
      if (round % 4 == 0) bytes.resize(random() % (bytes.size() + 1));
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes && !bytes.empty(); ++i)
        bytes[random() % bytes.size()] = static_cast<char>(random());
      if (round % 7 == 0) bytes.insert(random() % (bytes.size() + 1), std::string(1, '\0'));
      try {
        PointsIn in = readPointsIn(bytes, "f", round % 2 ? ColumnOrder::EastNorth : ColumnOrder::NorthEast);
        (void)dropRepeatsAtTheSamePosition(in);
        (void)catalogOf(in, "f");
      } catch (const CommandError&) {
      }
    }
  }
}

}  // namespace
}  // namespace tessarel::exchange
