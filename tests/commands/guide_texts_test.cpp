// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The guide window's fixed texts: the user's guide and the sample statement,
// checked against what the program really does.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/cp1251.h"
#include "base/files.h"
#include "commands/session.h"
#include "formats/words.h"
#include "commands/test_example.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

bool holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(UserGuide, OpensWithItsTitleAndHasBothSections) {
  const auto guide = guide::userGuide();
  ASSERT_GE(guide.size(), 200u);
  EXPECT_NE(guide[0].find("Руководство пользователя"), std::string::npos);
  EXPECT_EQ(guide[1], "Программа для постобработки тахеометрической съемки, выполненной");
  EXPECT_EQ(guide[2], "Leica 405 Pover в режиме измерения углов и линий.");
  EXPECT_TRUE(holds(guide, "I  Вычислить пример TEST"));
  EXPECT_TRUE(holds(guide, "II Подробное описание"));
  EXPECT_TRUE(holds(guide, "Десятичный разделитель точка. Не запятая, а ТОЧКА."));
  EXPECT_TRUE(holds(guide, "Станции разделяются пустой строкой."));
  // Eighteen numbered steps through the test example.
  for (int step = 1; step <= 18; ++step) {
    const std::string number = (step < 10 ? " " : "") + std::to_string(step) + ". ";
    EXPECT_TRUE(
        std::any_of(guide.begin(), guide.end(), [&](const std::string& l) { return l.starts_with(number); }))
        << "step " << step;
  }
  // The pane is 555 pixels wide: no line is wider than 76 characters.
  for (const auto& line : guide) EXPECT_LE(cp1251::fromUtf8(line).bytes.size(), 76u) << line;
}

// The sample statement is the survey statement of the test example as the
// program makes it, with its vertical-angle and dh columns one character
// apart: every word of the header and of the body must be the program's.
TEST(SampleStatement, IsTheProgramsSurveyStatementOfTheTestExample) {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session s(ui);
  s.type(s.fGuide.DirectoryEdit1, ".");
  s.click(s.fGuide.Button6);
  s.type(s.fMain.FileNameEdit1, "ObCat.txt");
  s.type(s.fMain.FileNameEdit2, "PluzLeicaDat.txt");
  s.click(s.fMain.Button3);
  s.click(s.fMain.Button6);
  ASSERT_EQ(ui.take(), (std::vector<std::string>{"message: См. файлы в папке ."}));
  std::vector<std::string> statement;
  for (const auto& line : files::loadLines("Taheo_Leica405.lst")) statement.push_back(cp1251::toUtf8(line));

  const auto sample = guide::sampleStatement();
  ASSERT_EQ(sample.size(), 58u);
  ASSERT_EQ(statement.size(), 57u);
  // Title, particulars, column header, body and its end lines: 11 + 39 lines.
  for (std::size_t i = 0; i < 50; ++i) {
    SCOPED_TRACE(i + 1);
    if (i < 11 || statement[i].starts_with("-") || statement[i].starts_with("         A="))
      EXPECT_EQ(sample[i], statement[i]);
    else
      EXPECT_EQ(splitWords(sample[i]), splitWords(statement[i]));
  }
  EXPECT_TRUE(holds(sample,
                    "HelenJKT   0  0  0   500.000  0.000   0   0   0   500.000    1.620  593463.265 "
                    "2325001.351  217.320"));
  EXPECT_EQ(sample[47], "--");
  EXPECT_EQ(sample[48], "Станций:    4");
  EXPECT_EQ(sample[49], "Точек:      16");
  EXPECT_EQ(trim(sample[52]), "Таксимор-5, Tessarel_Rezona");
  EXPECT_EQ(trim(sample[53]), "Tessarel_Rezona, v 5.2,  jkt");
  EXPECT_EQ(sample[55], "                           Вычислил                           _____________");
  EXPECT_EQ(sample[57], "                           Проверил                           А.Н. Бурмалев");
}

}  // namespace
}  // namespace tessarel
