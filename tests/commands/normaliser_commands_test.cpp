// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The input-file commands in process: entry fields and their locale, the
// enabling rules, and the user's files after refused input.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/messages.h"
#include "commands/session.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using test::RecordingUi;
using test::slurp;
using test::spit;

struct Fixture {
  test::TempWorkDir dir;
  RecordingUi ui;
  Session s{ui, ','};
  MainCommands& w = s.fMain;
};

void fillPoint(Session& s, const char* name, const char* x, const char* y, const char* h) {
  s.type(s.fMain.Edit1, name);
  s.type(s.fMain.Edit2, x);
  s.type(s.fMain.Edit3, y);
  s.type(s.fMain.Edit4, h);
}

const char* const kCatalog = "2\r\nHelen 588240.000 2254100.000 325.000\r\nBazaJKT0 593500 2325500 215.7\r\n";

TEST(CatalogCommands, EntryFieldsTakeTheLocaleSeparatorOrAPoint) {
  Fixture f;
  spit("ObCat.txt", kCatalog);
  f.s.type(f.w.FileNameEdit1, "ObCat.txt");
  fillPoint(f.s, "T9", " 593000,25 ", "2325100.5", "201");
  f.s.click(f.w.Button4);
  EXPECT_EQ(f.w.Memo1.lines.at(3), "      T9 593000.250 2325100.500 201.000");
  EXPECT_EQ(f.w.Memo1.lines.back(), "- Всего пунктов: 3");
  EXPECT_TRUE(f.ui.take().empty());

  // A text that is not a number: its message, and nothing is written.
  const std::string before = slurp("ObCat.txt");
  for (const char* bad : {"59a", "1,2,3", "1.2,3"}) {
    fillPoint(f.s, "T10", "1", bad, "3");
    f.s.click(f.w.Button4);
    EXPECT_EQ(f.ui.take(),
              std::vector<std::string>{"message: \"" + std::string(bad) + "\" не является допустимым числом"});
    EXPECT_EQ(slurp("ObCat.txt"), before);
  }
}

TEST(CatalogCommands, ThePointAddedToAnEmptyCatalogIsKept) {
  Fixture f;
  spit("ObCat.txt", "");
  f.s.type(f.w.FileNameEdit1, "ObCat.txt");
  fillPoint(f.s, "T9", "1", "2", "3");
  f.s.click(f.w.Button4);
  EXPECT_EQ(slurp("ObCat.txt"), "     1\r\n      T9      1.000       2.000   3.000\r\n");
  EXPECT_TRUE(f.ui.take().empty());
}

TEST(CatalogCommands, DeletingANameOfSeveralRowsRemovesThemAllAndSaysHowMany) {
  Fixture f;
  spit("ObCat.txt", "3\nT9 1 2 3\nHelen 4 5 6\nT9 7 8 9\n");
  f.s.type(f.w.FileNameEdit1, "ObCat.txt");
  f.s.type(f.w.Edit5, "T9");
  f.s.click(f.w.Button5);
  EXPECT_EQ(f.ui.take(), std::vector<std::string>{"message: Удалено точек с именем T9: 2"});
  EXPECT_EQ(slurp("ObCat.txt"), "     1\r\n   Helen      4.000       5.000   6.000\r\n");
  EXPECT_TRUE(std::filesystem::exists("ob.bak"));
  EXPECT_FALSE(std::filesystem::exists("obv.txt"));
}

TEST(CatalogCommands, NormalisingAnEmptyCatalogOrOneWithoutHeader) {
  Fixture f;
  spit("ObCat.txt", "");
  f.s.type(f.w.FileNameEdit1, "ObCat.txt");
  f.s.click(f.w.Button7);
  EXPECT_EQ(f.w.Memo1.lines, (std::vector<std::string>{"     0", "", "- Всего пунктов: 0"}));
  EXPECT_EQ(slurp("ObCat.txt"), "     0\r\n");
  // Line 1 is always the header: a catalog without one loses its first
  // point, and a wrong count is replaced.
  spit("ObCat.txt", "Helen 1 2 3\rT9 4 5 6\r\rT10 7 8 9");
  f.s.click(f.w.Button7);
  EXPECT_EQ(slurp("ObCat.txt"),
            "     2\r\n      T9      4.000       5.000   6.000\r\n"
            "     T10      7.000       8.000   9.000\r\n");
}

TEST(CatalogCommands, AddAndChangeHandlersEnableTheAddCommand) {
  Fixture f;
  f.w.Button4.enabled = false;
  f.s.type(f.w.Edit1, "T9");
  f.s.type(f.w.Edit2, "1");
  f.s.type(f.w.Edit3, " ");
  EXPECT_FALSE(f.w.Button4.enabled);
  f.s.type(f.w.Edit4, "3");
  EXPECT_TRUE(f.w.Button4.enabled);
  f.s.type(f.w.Edit1, "");
  EXPECT_TRUE(f.w.Button4.enabled);

  EXPECT_FALSE(f.w.Button15.enabled);
  f.s.type(f.w.Edit14, "pp2222");
  f.s.type(f.w.Edit15, "x");
  f.s.type(f.w.Edit16, "olT3");
  EXPECT_FALSE(f.w.Button15.enabled);
  f.s.type(f.w.Edit17, " ");
  EXPECT_TRUE(f.w.Button15.enabled);
  f.s.type(f.w.Edit15, "");
  EXPECT_TRUE(f.w.Button15.enabled);
}

TEST(Normalisers, AFolderPickedAsAFileIsNamedAndNothingChanges) {
  Fixture f;
  std::filesystem::create_directory("job");
  f.s.type(f.w.FileNameEdit1, "job");
  f.s.type(f.w.FileNameEdit2, "job");
  f.s.type(f.w.FileNameEdit3, "job");
  f.w.Memo1.lines = {"kept"};
  for (Widget* button : {&f.w.Button7, &f.w.Button8, &f.w.Button14}) {
    f.s.click(*button);
    EXPECT_EQ(f.ui.take(),
              std::vector<std::string>{"message: Не удалось открыть файл \"job\": это папка, а не файл"});
  }
  EXPECT_EQ(f.w.Memo1.lines, std::vector<std::string>{"kept"});
  EXPECT_TRUE(std::filesystem::is_empty("job"));
}

const char* const kTasks =
    "pp2222     0  0  0\r\npp5555   288 41 26   168.954   1.600  89 28 42\r\nolT1      1.580    90 00 06\r\n";

void fillTask(Session& s, const char* mark, const char* reflector, const char* station, const char* height) {
  s.type(s.fMain.Edit14, mark);
  s.type(s.fMain.Edit15, reflector);
  s.type(s.fMain.Edit16, station);
  s.type(s.fMain.Edit17, height);
}

TEST(TaskCommands, AddRefusesWhatTheNormaliserWouldRefuseAndWritesNothing) {
  Fixture f;
  spit("OluzLeicaDat.txt", kTasks);
  f.s.type(f.w.FileNameEdit3, "OluzLeicaDat.txt");
  const char* reflector = "pp5555 288 41 26 168.954 1.600 89 28 42";
  struct Case {
    const char* mark;
    const char* reflector;
    const char* station;
    const char* zeroPlace;
    std::string message;
  };
  const Case cases[] = {
      {"pp 22", reflector, "olT3", "900006", "Имя пункта не должно содержать пробелов: \"pp 22\""},
      {"pp2222", reflector, "ol T3", "900006", "Имя пункта не должно содержать пробелов: \"ol T3\""},
      {"pp2222", "pp5555 288 41 26 168,954 1.600 89 28 42", "olT3", "900006",
       "В поле \"Отражатель\" ожидаются имя пункта и восемь чисел через пробел (десятичный разделитель - точка): "
       "\"pp5555 288 41 26 168,954 1.600 89 28 42\""},
      {"pp2222", "pp5555 288 41 26 168.954 1.600 89 28", "olT3", "900006",
       "В поле \"Отражатель\" ожидаются имя пункта и восемь чисел через пробел (десятичный разделитель - точка): "
       "\"pp5555 288 41 26 168.954 1.600 89 28\""},
      {"pp2222", reflector, "olT3", "9006", "В поле МО ожидаются шесть цифр (ГГ-ММ-СС): \"90-06-__\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    fillTask(f.s, c.mark, c.reflector, c.station, "1,58");
    f.s.type(f.w.MaskEdit1, c.zeroPlace);
    f.s.click(f.w.Button15);
    EXPECT_EQ(f.ui.take(), std::vector<std::string>{"message: " + c.message});
    EXPECT_EQ(slurp("OluzLeicaDat.txt"), kTasks);
    EXPECT_EQ(slurp("Oluz_Leica405.dat"), kTasks);
    EXPECT_EQ(f.w.Edit16.text, c.station);  // the fields are kept for mending
  }
}

TEST(TaskCommands, AddToAFileTheNormaliserWouldRefuseLeavesItAsItWas) {
  Fixture f;
  // The second task has no blank line before it.
  const std::string joined = std::string(kTasks) +
                             "Helen 0 0 0\r\npp1111 129 35 22 268.954 1.600 91 12 36\r\n"
                             "olT2 1.620 89 59 55\r\n";
  spit("OluzLeicaDat.txt", joined);
  f.s.type(f.w.FileNameEdit3, "OluzLeicaDat.txt");
  fillTask(f.s, "pp2222", "pp5555 288 41 26 168.954 1.600 89 28 42", "olT3", "1.58");
  f.s.click(f.w.Button15);
  EXPECT_EQ(f.ui.take(),
            std::vector<std::string>{
                "message: Строка 4 файла \"OluzLeicaDat.txt\": ожидается пустая строка между задачами, "
                "а в строке \"Helen 0 0 0\". Файл не изменен."});
  EXPECT_EQ(slurp("OluzLeicaDat.txt"), joined);

  // A file of blank lines only: the task would follow them without a blank
  // line of its own and the normaliser would refuse the blank first line.
  spit("OluzLeicaDat.txt", "\r\n");
  f.s.click(f.w.Button15);
  EXPECT_EQ(f.ui.take().size(), 1u);
  EXPECT_EQ(slurp("OluzLeicaDat.txt"), "\r\n");
}

TEST(TaskCommands, AddToAnEmptyTaskFileWritesNoBlankLineBeforeTheTask) {
  Fixture f;
  spit("OluzLeicaDat.txt", "");
  f.s.type(f.w.FileNameEdit3, "OluzLeicaDat.txt");
  fillTask(f.s, "pp2222", "pp5555 288 41 26 168.954 1.600 89 28 42", "olT3", "1,58");
  f.s.click(f.w.Button15);
  EXPECT_TRUE(f.ui.take().empty());
  EXPECT_EQ(
      slurp("OluzLeicaDat.txt"),
      "  pp2222   0  0  0\r\n  pp5555 288 41 26   168.954   1.600  89 28 42\r\n    olT3  1.580    90  0  0\r\n");
  EXPECT_EQ(f.w.Edit14.text, "pp2222");
  EXPECT_EQ(f.w.Edit17.text, "");
}

TEST(TaskCommands, DeleteRefusesAnUntidyFileAndLeavesItAsItWas) {
  Fixture f;
  const std::string untidy = std::string(kTasks) +
                             "\r\n\r\nHelen 0 0 0\r\npp1111 129 35 22 268.954 1.600 91 12 36\r\n"
                             "olT2 1.620 89 59 55\r\n";
  spit("OluzLeicaDat.txt", untidy);
  f.s.type(f.w.FileNameEdit3, "OluzLeicaDat.txt");
  f.s.type(f.w.Edit19, "olT2");
  f.s.click(f.w.Button18);
  EXPECT_EQ(f.ui.take(),
            std::vector<std::string>{"message: " + msg::taskFileNotInLayout("OluzLeicaDat.txt", 5, "")});
  EXPECT_EQ(slurp("OluzLeicaDat.txt"), untidy);
  EXPECT_FALSE(std::filesystem::exists("Oluz_Leica405_v.dat"));
  EXPECT_FALSE(f.w.FileNameEdit3.enabled);

  // Normalised first, the same file gives up its task.
  f.s.click(f.w.Button14);
  f.s.click(f.w.Button18);
  EXPECT_TRUE(f.ui.take().empty());
  EXPECT_EQ(
      slurp("OluzLeicaDat.txt"),
      "  pp2222   0  0  0\r\n  pp5555 288 41 26   168.954   1.600  89 28 42\r\n    olT1  1.580    90  0  6\r\n");
  EXPECT_EQ(f.w.Memo4.lines.back(), "- Определяемых точек: 1");
}

TEST(TaskCommands, DeleteKeepsTheFileWhenATaskKeptCouldNotBeNormalised) {
  Fixture f;
  // The second task's reflector line has seven numbers.
  const std::string tasks = std::string(kTasks) +
                            "\r\nHelen 0 0 0\r\npp1111 129 35 22 268.954 1.600 91 12\r\n"
                            "    olT2  1.620    89 59 55\r\n";
  spit("OluzLeicaDat.txt", tasks);
  f.s.type(f.w.FileNameEdit3, "OluzLeicaDat.txt");
  f.s.type(f.w.Edit19, "olT1");
  f.s.click(f.w.Button18);
  EXPECT_EQ(f.ui.take(),
            std::vector<std::string>{
                "message: Строка 6 файла \"OluzLeicaDat.txt\": ожидается строка отражателя: имя пункта "
                "и восемь чисел, а в строке \"pp1111 129 35 22 268.954 1.600 91 12\". Файл не изменен."});
  EXPECT_EQ(slurp("OluzLeicaDat.txt"), tasks);
  EXPECT_FALSE(std::filesystem::exists("Oluz_Leica405_v.dat"));
  // Deleting the faulty task itself leaves a file the normaliser takes.
  f.s.type(f.w.Edit19, "olT2");
  f.s.click(f.w.Button18);
  EXPECT_EQ(f.ui.take(), std::vector<std::string>{});
  EXPECT_EQ(f.w.Memo4.lines.back(), "- Определяемых точек: 1");
}

}  // namespace
}  // namespace tessarel
