// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The Word-ready copies: the statement byte for byte under its .doc name with
// its modification time, the statement file removed, the instructions shown.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "base/files.h"
#include "base/messages.h"
#include "reports/command_test.h"

namespace tessarel::test {
namespace {

struct Variant {
  const char* statement;
  const char* copy;
  Widget MainCommands::*button;
  Widget MainCommands::*pane;
  std::string_view missing, howTo;
  const char* openInWord;
};

const Variant kVariants[] = {
    {"Taheo_Leica405.lst", "Taheo_Leica405.doc", &MainCommands::Button12, &MainCommands::Memo3, msg::kSurveyCopyMissing,
     msg::kSurveyCopyHowTo, "      Сохраните отчетные файлы и откройте в Word файл PluzLeicaOtch.doc из папки каталога ObCat.txt"},
    {"Oluz_Leica405.lst", "Oluz_Leica405.doc", &MainCommands::Button19, &MainCommands::Memo5, msg::kResectionCopyMissing,
     msg::kResectionCopyHowTo, "      Сохраните отчетные файлы и откройте в Word файл OluzLeicaOtch.doc из папки каталога ObCat.txt"},
};

// Any statement will do: the copy does not look inside.
const std::string kStatement = "\xC2\xC5\xC4\xCE\xCC\xCE\xD1\xD2\xDC\r\n" + std::string(99, '-') + "\r\n\r\nlast";

void setModificationTime(const char* name, std::time_t seconds) {
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);
}

std::time_t modificationTime(const char* name) {
  struct stat st {};
  ::stat(name, &st);
  return st.st_mtim.tv_sec;
}

class WordCopy : public CommandTest {
 protected:
  void press(const Variant& v) { CommandTest::press(main.*v.button); }
};

TEST_F(WordCopy, CopiesTheStatementAndShowsHowToPrintIt) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.copy);
    spit(v.statement, kStatement);
    ASSERT_NO_FATAL_FAILURE(setModificationTime(v.statement, 1422576000));  // 30 January 2015
    (main.*v.pane).setLines({"statement line 1", "statement line 2"});
    main.Button21.enabled = false;
    ASSERT_NO_FATAL_FAILURE(press(v));

    EXPECT_TRUE(ui.take().empty());
    EXPECT_EQ(slurp(v.copy), kStatement);
    EXPECT_EQ(modificationTime(v.copy), 1422576000);
    EXPECT_FALSE(exists(v.statement));
    EXPECT_EQ((main.*v.pane).lines, (files::Lines{
                                        "statement line 1",
                                        "statement line 2",
                                        "",
                                        "           ---------------------------------------                 ",
                                        "",
                                        v.openInWord,
                                        "      Кодировку текста выберите: Кириллица (Windows)",
                                        "      В Разметка страницы установите Ориентация / Альбомная",
                                        "      или выделите весь текст и установите высоту шрифта 6.5",
                                        "      Сохраните файл в версии Word, принятой по умолчанию на вашем ПК",
                                        "      или просто скопируйте текст в файл вашего отчета",
                                        "      по инженерно-геодезическим работам.",
                                    }));
    EXPECT_TRUE(main.Button21.enabled);
    EXPECT_TRUE((main.*v.button).enabled);
  }
}

TEST_F(WordCopy, SecondPressIsRefusedAndTheCopyStays) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.copy);
    spit(v.statement, kStatement);
    ASSERT_NO_FATAL_FAILURE(press(v));
    const LineBlock paneAfterFirst = (main.*v.pane).lines;
    ASSERT_NO_FATAL_FAILURE(press(v));
    EXPECT_EQ(ui.take(), (std::vector<std::string>{"message: " + std::string(v.missing),
                                                   "message: " + std::string(v.howTo)}));
    EXPECT_FALSE((main.*v.button).enabled);
    EXPECT_EQ(slurp(v.copy), kStatement);
    EXPECT_EQ((main.*v.pane).lines, paneAfterFirst);
  }
  // The statement commands find nothing either.
  for (Widget MainCommands::*statementButton : {&MainCommands::Button6, &MainCommands::Button17}) {
    (main.*statementButton).enabled = true;
    session.click(main.*statementButton);
    EXPECT_EQ(ui.take().size(), 2u);
    EXPECT_FALSE((main.*statementButton).enabled);
  }
}

TEST_F(WordCopy, FailedCopyKeepsTheStatement) {
  const Variant& v = kVariants[0];
  spit(v.statement, kStatement);
  ASSERT_EQ(::mkdir(v.copy, 0755), 0);
  ASSERT_NO_FATAL_FAILURE(press(v));

  const auto events = ui.take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find(v.copy), std::string::npos) << events[0];
  EXPECT_EQ(slurp(v.statement), kStatement);
  EXPECT_TRUE((main.*v.pane).lines.empty());
  EXPECT_FALSE(main.Button21.enabled);
}

}  // namespace
}  // namespace tessarel::test
