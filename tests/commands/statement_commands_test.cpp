// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The statement commands through the dispatch: the body file becomes the
// printable statement, the pane shows it, and a second press rebuilds it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/messages.h"
#include "reports/command_test.h"
#include "reports/statement_fixtures.h"

namespace tessarel::test {
namespace {

struct Variant {
  const char* file;
  files::Lines (*body)();
  Widget MainCommands::*button;
  Widget MainCommands::*pane;
  Widget MainCommands::*wordCopyButton;
  Widget MainCommands::*otherPane;
  std::string_view missing, howTo;
};

const Variant kVariants[] = {
    {"Taheo_Leica405.lst", surveyBody, &MainCommands::Button6, &MainCommands::Memo3, &MainCommands::Button12, &MainCommands::Memo5,
     msg::kSurveyStatementMissing, msg::kSurveyStatementHowTo},
    {"Oluz_Leica405.lst", resectionBody, &MainCommands::Button17, &MainCommands::Memo5, &MainCommands::Button19, &MainCommands::Memo3,
     msg::kResectionStatementMissing, msg::kResectionStatementHowTo},
};

class StatementCommand : public CommandTest {
 protected:
  void press(const Variant& v) { CommandTest::press(main.*v.button); }
};

TEST_F(StatementCommand, SurveyBodyBecomesThePrintableStatement) {
  files::saveLines("Taheo_Leica405.lst", surveyBody());
  main.Memo3.setLines({"the body as the computation showed it"});
  ASSERT_NO_FATAL_FAILURE(press(kVariants[0]));

  const files::Lines expected =
      concat(expectedSurveyHeader(), surveyBody(), expectedFooter("Таксимор-5, Tessarel_Rezona (ПЛУЗ)"));
  EXPECT_EQ(slurp("Taheo_Leica405.lst"), files::joinLines(expected));
  EXPECT_FALSE(exists("Tah_Leica405_v.dat"));
  EXPECT_TRUE(ui.take().empty());

  // The pane shows the statement in UTF-8, line for line.
  ASSERT_EQ(main.Memo3.lines.size(), expected.size());
  EXPECT_EQ(main.Memo3.lines[0], blanks(48) + "ВЕДОМОСТЬ");
  EXPECT_EQ(main.Memo3.lines[5], "            Заказчик: DID Ividudezo");
  EXPECT_EQ(main.Memo3.lines[11], kRule99);
  EXPECT_EQ(main.Memo3.lines[18], "Станций:    1");
  EXPECT_EQ(main.Memo3.lines.back(), blanks(27) + "Проверил" + blanks(27) + "А.Н. Бурмалев");

  EXPECT_TRUE(main.Button12.enabled);
  EXPECT_TRUE(main.Button6.enabled);
  EXPECT_FALSE(main.Button19.enabled);
  EXPECT_TRUE(main.Memo5.lines.empty());
}

TEST_F(StatementCommand, ResectionBodyBecomesThePrintableStatement) {
  files::saveLines("Oluz_Leica405.lst", resectionBody());
  ASSERT_NO_FATAL_FAILURE(press(kVariants[1]));

  const files::Lines lines = files::loadLines("Oluz_Leica405.lst");
  ASSERT_EQ(lines.size(), 11 + resectionBody().size() + 7);
  EXPECT_EQ(lines[1], cp(blanks(24) + "решения обратной однократной линейно-угловой засечки"));
  // The particulars and the column header are those of the survey statement.
  const files::Lines surveyHeader = expectedSurveyHeader();
  EXPECT_EQ(files::Lines(lines.begin() + 2, lines.begin() + 11),
            files::Lines(surveyHeader.begin() + 2, surveyHeader.end()));
  EXPECT_EQ(files::Lines(lines.begin() + 11, lines.end() - 7), resectionBody());
  EXPECT_EQ(files::Lines(lines.end() - 7, lines.end()), expectedFooter("Таксимор-5, Tessarel_Rezona (ОЛУЗ)"));
  EXPECT_FALSE(exists("Oluz_Leica405_v.dat"));

  EXPECT_EQ(main.Memo5.lines[18], "Определено Точек:    1");
  EXPECT_TRUE(main.Button19.enabled);
  EXPECT_FALSE(main.Button12.enabled);
  EXPECT_TRUE(main.Memo3.lines.empty());
}

TEST_F(StatementCommand, MissingStatementFileIsRefusedWithTwoMessages) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.file);
    (main.*v.pane).setLines({"kept"});
    ASSERT_NO_FATAL_FAILURE(press(v));
    EXPECT_EQ(ui.take(), (std::vector<std::string>{"message: " + std::string(v.missing),
                                                   "message: " + std::string(v.howTo)}));
    EXPECT_FALSE((main.*v.button).enabled);
    EXPECT_FALSE((main.*v.wordCopyButton).enabled);
    EXPECT_EQ((main.*v.pane).lines, files::Lines{"kept"});
    EXPECT_FALSE(exists(v.file));
  }
}

TEST_F(StatementCommand, SecondPressRebuildsWithTheParticularsAsTheyAreNow) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.file);
    files::saveLines(v.file, v.body());
    session.type(main.Edit8, "DID Ividudezo");
    ASSERT_NO_FATAL_FAILURE(press(v));
    session.type(main.Edit8, "  ООО Заказчик ");
    session.type(main.Edit12, "И.И. Иванов");
    ASSERT_NO_FATAL_FAILURE(press(v));

    const files::Lines lines = files::loadLines(v.file);
    ASSERT_EQ(lines.size(), 11 + v.body().size() + 7);  // wrapped once
    EXPECT_EQ(lines[5], cp("            Заказчик:   ООО Заказчик "));
    EXPECT_EQ(files::Lines(lines.begin() + 11, lines.end() - 7), v.body());
    EXPECT_EQ(lines[lines.size() - 3], cp(blanks(27) + "Вычислил" + blanks(29) + "И.И. Иванов"));
    EXPECT_EQ((main.*v.pane).lines.size(), lines.size());
    EXPECT_TRUE(ui.take().empty());
  }
}

TEST_F(StatementCommand, ParticularOutsideTheCodePageIsNamedAfterWriting) {
  files::saveLines("Taheo_Leica405.lst", surveyBody());
  session.type(main.Edit6, "Zürich");
  session.type(main.Edit13, "€ Ł");  // the euro sign exists in Windows-1251, Ł does not
  ASSERT_NO_FATAL_FAILURE(press(kVariants[0]));

  EXPECT_EQ(ui.take(), std::vector<std::string>{"message: " + msg::particularsNotInCodePage("Объект, Проверил")});
  const files::Lines lines = files::loadLines("Taheo_Leica405.lst");
  EXPECT_EQ(lines[3], cp("              Объект: Z?rich"));
  EXPECT_EQ(lines.back(), cp(blanks(27) + "Проверил" + blanks(37)) + "\x88 ?");
  EXPECT_EQ(main.Memo3.lines[3], "              Объект: Z?rich");
  EXPECT_TRUE(main.Button12.enabled);
}

TEST_F(StatementCommand, UnwritableStatementFileKeepsTheBody) {
  // A read-only working directory is no obstacle to root; a folder where the
  // scratch copy goes is.
  files::saveLines("Taheo_Leica405.lst", surveyBody());
  ASSERT_EQ(::mkdir("Tah_Leica405_v.dat", 0755), 0);
  main.Memo3.setLines({"body"});
  ASSERT_NO_FATAL_FAILURE(press(kVariants[0]));

  const auto events = ui.take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("Tah_Leica405_v.dat"), std::string::npos) << events[0];
  EXPECT_EQ(files::loadLines("Taheo_Leica405.lst"), surveyBody());
  EXPECT_EQ(main.Memo3.lines, files::Lines{"body"});
  EXPECT_FALSE(main.Button12.enabled);
}

}  // namespace
}  // namespace tessarel::test
