// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The control report Kontrol as the computations and the window "Контроль"
// keep it, checked against hand computations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/messages.h"
#include "compute/example_files.h"
#include "formats/numbers.h"
#include "formats/words.h"
#include "reports/command_test.h"

namespace tessarel {
namespace {

using Lines = std::vector<std::string>;

class ControlReport : public test::CommandTest {
 protected:
  void pick(const Lines& catalog, const Lines& field, const Lines& tasks) {
    test::spit("ObCat.txt", test::crlf(catalog));
    test::spit("PluzLeicaDat.txt", test::crlf(field));
    test::spit("OluzLeicaDat.txt", test::crlf(tasks));
    main.FileNameEdit1.text = "ObCat.txt";
    main.FileNameEdit2.text = "PluzLeicaDat.txt";
    main.FileNameEdit3.text = "OluzLeicaDat.txt";
  }
  // The report's lines as the program's text.
  Lines report() const {
    Lines lines = files::splitLines(test::slurp("Kontrol"));
    for (std::string& line : lines) line = cp1251::toUtf8(line);
    return lines;
  }
  static bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static std::optional<std::string> startingWith(const Lines& lines, std::string_view prefix) {
    for (const std::string& line : lines)
      if (line.starts_with(prefix)) return line;
    return std::nullopt;
  }
};

// The test example: its first station and its two tasks.
TEST_F(ControlReport, TestExampleAsComputedByHand) {
  pick(test::kCatalogLines, test::kFirstStationLines, test::kTaskLines);
  press(main.Button3);
  press(main.Button16);
  const Lines lines = report();

  // Windows-1251 with CR LF.
  const std::string bytes = test::slurp("Kontrol");
  EXPECT_EQ(files::splitLines(bytes)[0], cp1251::fromUtf8(msg::kControlTitle).bytes);
  EXPECT_EQ(files::joinLines(files::splitLines(bytes)), bytes);
  EXPECT_TRUE(has(lines,
                  "Прибор: углы 5\", расстояния 2 мм + 2 ppm, центрирование 2 мм, высоты инструмента и "
                  "вехи 2 мм"));
  EXPECT_TRUE(has(lines,
                  "Станция BazaJKT0  ориент. на    Helen  A=265 47 12  Sg= 71593.489  mP=   0.0  mH=   "
                  "0.0 мм"));
  // Row 2: S 115.732, v = 89 59 55 - 77 54 18 = 12 05 37 (sin v 0.20952, cos v
  // 0.97781), d 113.164, alpha = 30 26 24 + 265 47 12 = 296.2267 degrees, so
  // along the sight u = (0.44177, -0.89713), across it w = (0.89713, 0.44177).
  //   centring of the instrument: 2 mm on each axis, 4 mm^2;
  //   Helen 71.6 km off turns the sight by a negligible d/Sg = 0.0016;
  //   mS = 2 + 2 * 0.1157 = 2.2315 mm; 5" = 2.42407e-5 rad;
  //   md^2 = (0.97781 * 2.2315)^2 + (115732 * 0.20952 * 2.42407e-5)^2
  //        = 4.7611 + 0.3455 = 5.1066 mm^2;
  //   across: (113164 * 2.42407e-5 * sqrt 2)^2 = 3.8795^2 = 15.050 mm^2;
  //   mX^2 = 4 + 5.1066 * 0.19516 + 15.050 * 0.80484 = 17.110, mX = 4.1;
  //   mY^2 = 4 + 5.1066 * 0.80484 + 15.050 * 0.19516 = 11.047, mY = 3.3;
  //   mP = sqrt(28.157) = 5.3;
  //   mH^2 = 2 * 4 (instrument and target heights) + (0.20952 * 2.2315)^2
  //          + (115732 * 0.97781 * 2.42407e-5)^2 = 8 + 0.219 + 7.525, mH = 4.0.
  EXPECT_TRUE(has(lines, "       2     4.1     3.3     4.0     5.3"));
  // olT1: beta = 288 41 26, the inner angle at the station 360 - beta =
  // 71 18 34. nu = 90 0 6 - 89 28 42 = 0 31 24, Sh = 168.954 cos nu = 168.947,
  // D = 610.746: sin gamma = 168.947 * sin(288.6906) / 610.746 = -0.262036,
  // gamma = 15.19089 = 15 11 27; at the reflector 180 - 71 18 34 - 15 11 27.2
  // = 93 29 58.8, written 59.
  EXPECT_TRUE(has(lines, "  углы: при станции  71 18 34  при марке  15 11 27  при отражателе  93 29 59"));
  // olT2 orients on Helen, 71 km off beside a 269 m sight: an angle of
  // 0 10 01 at the mark and sides 268.894 : 71064.992 = 1 : 264.3.
  const auto olT2 = std::find(lines.begin(), lines.end(), "Задача     olT2  марка    Helen  отражатель   pp1111");
  ASSERT_NE(olT2, lines.end());
  EXPECT_EQ(olT2[1], "  углы: при станции 129 35 22  при марке   0 10 01  при отражателе  50 14 37");
  EXPECT_EQ(olT2[2], "  стороны: ст.-марка 70893.329  ст.-отраж.   268.894  марка-отраж. 71064.992  1:264.3");
  EXPECT_EQ(olT2[4], std::string(msg::kControlWeakAngle));
  EXPECT_EQ(olT2[5], std::string(msg::kControlWeakRatio));
  // No row of the example sights a known point; the two triangles are
  // examined, one of them weak, neither ambiguous (beta of olT1 is 71 but
  // D 610.7 > Sh 168.9; olT2's beta is obtuse).
  EXPECT_EQ(lines.back(),
            "Всего: проверок    2, сверх допуска    0, сверх предела СКО    0, слабых треугольников    1, "
            "неоднозначных задач    0");

  // The window's pane shows the report; a survey run again rewrites its own
  // section and keeps the resection's: the file comes out the same.
  EXPECT_EQ(session.fControl.Memo1.lines, lines);
  press(main.Button3);
  EXPECT_EQ(test::slurp("Kontrol"), bytes);
}

// A station on ST1 (1000, 2000) oriented on OR1 due north (A = 0 exactly),
// level sights with instrument and target at 1.5 m:
//   OR1 itself: circle 0, 500 m: computed (1500, 2000, 100), no misclosure.
//   K1: circle 0, 100 m: computed (1100, 2000, 100); the catalog has
//       (1099.928, 1999.904): dX +72.0, dY +96.0 mm, f 120.0 mm > 100 mm;
//       the direction to K1 is atan(-0.096 / 99.928) = -198.2", its distance
//       99.92805 m, 72.0 mm short of the measured one.
//   K2: circle 90, 50 m: computed (1000, 2050) as the catalog has it.
//   P9: circle 90, 30 m: computed (1000, 2030).
// A second station ST2 (1000, 2100) oriented on ST1 (A = 270) sights P9 at
// circle 0 and 70 m: computed (1000, 2030) again. Its X is 1000 + 70 cos of
// 270 degrees taken with the 10-digit pi, cos = -1.35e-10: -9e-9 m, -0.0.
TEST_F(ControlReport, ControlShotOffByTwelveCentimetresIsOverTheTolerance) {
  const Lines catalog = {
      "     5",
      "     ST1 1000.000 2000.000 100.000",
      "     OR1 1500.000 2000.000 100.000",
      "     ST2 1000.000 2100.000 100.000",
      "      K1 1099.928 1999.904 100.000",
      "      K2 1000.000 2050.000 100.000",
  };
  const Lines field = {
      "ST1",
      "1.500 90 0 0",
      "OR1",
      "OR1 0 0 0 500.000 1.500 90 0 0",
      "K1 0 0 0 100.000 1.500 90 0 0",
      "K2 90 0 0 50.000 1.500 90 0 0",
      "P9 90 0 0 30.000 1.500 90 0 0",
      "",
      "ST2",
      "1.500 90 0 0",
      "ST1",
      "P9 0 0 0 70.000 1.500 90 0 0",
  };
  pick(catalog, field, test::kTaskLines);
  press(main.Button3);
  const Lines lines = report();
  EXPECT_TRUE(has(lines,
                  "  контроль по    каталогу dX=    72.0 dY=    96.0 dH=     0.0 f=   120.0 dA= -198.2\" "
                  "dS=   -72.0 мм  СВЕРХ ДОПУСКА"));
  EXPECT_TRUE(has(lines, "  ориентирование: невязка по       K1 = -198.2\""));
  EXPECT_TRUE(has(lines, "  ориентирование: невязка по       K2 =    0.0\""));
  // The orientation point sighted again checks the distance, not the orientation.
  EXPECT_FALSE(startingWith(lines, "  ориентирование: невязка по      OR1"));
  EXPECT_TRUE(has(lines,
                  "  контроль по    каталогу dX=     0.0 dY=     0.0 dH=     0.0 f=     0.0 dA=    0.0\" "
                  "dS=     0.0 мм  в допуске"));
  EXPECT_TRUE(has(lines,
                  "  контроль по      ст.ST1 dX=    -0.0 dY=     0.0 dH=     0.0 f=     0.0 dA=    0.0\" "
                  "dS=     0.0 мм  в допуске"));
  EXPECT_EQ(lines.back(),
            "Всего: проверок    4, сверх допуска    1, сверх предела СКО    0, слабых треугольников    0, "
            "неоднозначных задач    0");
}

// The ambiguous triangle of the geometry test as a task: mark 100 m north of
// the station built at (5000, 5000), reflector 150 m off at 30 degrees. The
// computation takes the other station; the report names the built one.
TEST_F(ControlReport, AmbiguousTaskReportsTheSecondStation) {
  const Lines catalog = {"     2", "       M 5100.000 5000.000 100.000", "       R 5129.904 5075.000 100.000"};
  const Lines tasks = {"M 0 0 0", "R 30 0 0 150.000 1.500 90 0 0", "N 1.500 90 0 0"};
  pick(catalog, test::kFirstStationLines, tasks);
  press(main.Button16);
  const Lines lines = report();
  const std::optional<std::string> warning = startingWith(lines, msg::kControlAmbiguous);
  ASSERT_TRUE(warning);
  std::vector<double> numbers;
  for (std::string_view word : splitWords(std::string_view(*warning).substr(msg::kControlAmbiguous.size())))
    if (auto n = parseNumberToken(word.starts_with("Y=") ? word.substr(2) : word)) numbers.push_back(*n);
  ASSERT_EQ(numbers.size(), 2u);
  // R rounded to the millimetre moves the solution by a fraction of one.
  EXPECT_NEAR(numbers[0], 5000, 0.001);
  EXPECT_NEAR(numbers[1], 5000, 0.001);
  EXPECT_EQ(lines.back(),
            "Всего: проверок    1, сверх допуска    0, сверх предела СКО    0, слабых треугольников    0, "
            "неоднозначных задач    1");
}

// The report is written as the computation runs, into a temporary file that
// replaces Kontrol only at the end: a computation that stops leaves Kontrol
// as it was and no temporary file.
TEST_F(ControlReport, OnlyAComputationThatRanToItsEndWritesTheReport) {
  Lines field = test::kFirstStationLines;
  field[0] = "Nowhere";
  pick(test::kCatalogLines, field, test::kTaskLines);
  press(main.Button3);
  EXPECT_FALSE(test::exists("Kontrol"));

  press(main.Button16);
  const std::string written = test::slurp("Kontrol");
  pick(test::kCatalogLines, field, {"Nowhere   0  0  0", "  pp5555 288 41 26   168.954   1.600  89 28 42",
                                    "    olT1  1.580    90  0  6"});
  press(main.Button16);
  EXPECT_EQ(test::slurp("Kontrol"), written);
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_FALSE(entry.path().filename().string().starts_with(files::kTemporaryPrefix)) << entry.path();
}

TEST_F(ControlReport, FieldsOfTheWindowAreReadInTheLocaleAndRefusedWhenNotANumber) {
  pick(test::kCatalogLines, test::kFirstStationLines, test::kTaskLines);
  press(main.Button16);
  TfControl& w = session.fControl;
  struct Case {
    const char* angle;
    const char* limit;
    std::string header;  // the line naming the instrument, or the message
  };
  const Case cases[] = {
      {"2,5", "50", "Прибор: углы 2.5\""},
      {"2.5", "50", "Прибор: углы 2.5\""},
      {"abc", "50", msg::controlFieldInvalid(w.Label1.caption, "abc")},
      {"5", "-1", msg::controlFieldInvalid(w.Label6.caption, "-1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ui.take();
    w.Edit1.text = c.angle;
    w.Edit6.text = c.limit;
    std::remove("Kontrol");
    ASSERT_EQ(session.click(w.Button1), Session::Outcome::Ran);
    if (c.header.starts_with("Прибор")) {
      EXPECT_TRUE(startingWith(report(), c.header));
      EXPECT_TRUE(ui.take().empty());
    } else {
      EXPECT_EQ(ui.take(), Lines{"message: " + c.header});
      EXPECT_FALSE(test::exists("Kontrol"));
    }
  }
}

// The survey and the resection write the sections they built while
// computing; the window's button makes them from the files. Both must give
// the same bytes, with the window's settings; a field that holds no number
// stops the report after the computation, as the button does.
TEST_F(ControlReport, TheSectionsOfTheComputationsAreTheOnesTheFilesGive) {
  // A second station set up on a point the first computed sights a point of
  // the first again and a catalog point: control shots of both kinds, and a
  // station with an error of its own.
  Lines field = test::kFirstStationLines;
  for (const char* line : {"", "       2", " 1.500     90  0  0", "BazaJKT0",
                           "       3  10  0  0    50.000   1.500  90  0  0",
                           "  pp1111  20  0  0   100.000   1.500  90  0  0"})
    field.push_back(line);
  pick(test::kCatalogLines, field, test::kTaskLines);
  TfControl& w = session.fControl;
  w.Edit1.text = "2,5";
  w.Edit7.text = "1";
  press(main.Button3);
  press(main.Button16);
  const std::string computed = test::slurp("Kontrol");
  const Lines lines = report();
  EXPECT_TRUE(startingWith(lines, "Прибор: углы 2.5\""));
  EXPECT_TRUE(startingWith(lines, "  контроль по    каталогу"));
  EXPECT_TRUE(startingWith(lines, "  контроль по ст.BazaJKT0"));
  ui.take();
  std::remove("Kontrol");
  ASSERT_EQ(session.click(w.Button1), Session::Outcome::Ran);
  EXPECT_EQ(test::slurp("Kontrol"), computed);

  w.Edit1.text = "abc";
  for (Widget* button : {&main.Button3, &main.Button16}) {
    SCOPED_TRACE(button->name);
    press(*button);
    EXPECT_EQ(ui.take(), Lines{"message: " + msg::controlFieldInvalid(w.Label1.caption, "abc")});
    EXPECT_EQ(test::slurp("Kontrol"), computed);
  }
  EXPECT_TRUE(main.Button6.enabled);  // the computations themselves ran to their end
  EXPECT_TRUE(main.Button17.enabled);
}

TEST_F(ControlReport, WindowShowsTheReportAndIsDeliveredAtExit) {
  pick(test::kCatalogLines, test::kFirstStationLines, test::kTaskLines);
  press(main.Button16);
  session.fControl.Memo1.clear();
  main.showControlReport();
  EXPECT_TRUE(session.fControl.shown);
  EXPECT_EQ(session.fControl.Memo1.lines, report());
  const std::string bytes = test::slurp("Kontrol");
  press(main.Button21);
  EXPECT_FALSE(test::exists("Kontrol"));
  EXPECT_EQ(test::slurp("KontrolLeica.txt"), bytes);
  EXPECT_EQ(ui.take(), (Lines{"show control", "message: " + std::string(msg::kDelivered)}));
}

}  // namespace
}  // namespace tessarel
