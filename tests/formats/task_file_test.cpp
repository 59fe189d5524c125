// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The resection task file: collapse, trim and layout passes, and the lines
// the normaliser refuses.

#include "formats/task_file.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace tessarel::task_file {
namespace {

struct Result {
  LineBlock lines;
  std::size_t tasks = 0;
  std::string error;
};

// The passes of the normaliser over the lines of a user's file.
Result normalise(const LineBlock& source) {
  const UserFile file("OluzLeicaDat.txt", source);
  Result result;
  try {
    result.tasks = layoutPass(trimPass(collapseBlankLines(numberLines(file.lines()))), file, result.lines);
  } catch (const ReadError& e) {
    result.error = e.what();
  }
  return result;
}

const files::Lines kTestTasks = {
    "  pp2222   0  0  0", "  pp5555 288 41 26   168.954   1.600  89 28 42", "    olT1  1.580    90  0  6", "",
    "   Helen   0  0  0", "  pp1111 129 35 22   268.954   1.600  91 12 36", "    olT2  1.620    89 59 55"};

TEST(TaskFilePasses, LayoutOfTasks) {
  struct Case {
    const char* what;
    files::Lines source;
    files::Lines normalised;
    std::size_t tasks;
  };
  const Case cases[] = {
      {"the guide's test file",
       {"pp2222     0  0  0", "pp5555   288 41 26   168.954   1.600  89 28 42", "olT1      1.580    90 00 06", "",
        "Helen      0  0  0", "pp1111   129 35 22   268.954   1.600  91 12 36", "olT2      1.620    89 59 55"},
       kTestTasks,
       2},
      {"leading blanks, tabs, a run of blank lines between tasks and blank lines at the end",
       {"\tpp2222 0 0 0", "   pp5555\t288 41 26 168.954 1.6 89 28 42  ", " olT1 1.58 90 00 06", "", " \t", "",
        "Helen 0 0 0", "pp1111 129 35 22 268.954 1.600 91 12 36", "olT2 1.620 89 59 55", "  ", ""},
       kTestTasks,
       2},
      {"what follows the mark's name is dropped; seconds are rounded; a long name is written whole",
       {"Mark 10 20 30", "Reflector9 288 41 26.4 168.954 1.600 89 28 42.5", "Station1234 1.58 90 0 6"},
       {"    Mark   0  0  0", "Reflector9 288 41 26   168.954   1.600  89 28 43",
        "Station1234  1.580    90  0  6"},
       1},
      {"a mark line of a name alone; values that fill their field get a blank before them",
       {"pp2222", "pp5555 1000 41 26 1234567.5 10000 89 28 42", "olT1 100 90 0 6"},
       {"  pp2222   0  0  0", "  pp5555 1000 41 26 1234567.500 10000.000  89 28 42",
        "    olT1 100.000    90  0  6"},
       1},
      {"an empty file", {}, {}, 0},
      {"blank lines only", {" ", "", "\t"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = normalise(c.source);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.lines, c.normalised);
    EXPECT_EQ(r.tasks, c.tasks);
    EXPECT_EQ(normalise(r.lines).lines, r.lines);
  }
}

TEST(TaskFilePasses, LinesOfTheWrongShapeAreRefusedAtTheirLine) {
  const std::string file = " файла \"OluzLeicaDat.txt\": ожидается ";
  const std::string reflector = "строка отражателя: имя пункта и восемь чисел";
  const std::string station = "строка станции: имя точки и четыре числа (h инстр. и МО)";
  const std::string tail = ". Файл не изменен.";
  const files::Lines firstTask = {kTestTasks[0], kTestTasks[1], kTestTasks[2]};
  struct Case {
    files::Lines source;
    std::string message;
    files::Lines writtenBefore;
  };
  const Case cases[] = {
      {{"", "pp2222 0 0 0", "pp5555 288 41 26 168.954 1.6 89 28 42", "olT1 1.58 90 0 6"},
       "Строка 1" + file + "строка марки: имя пункта, а в строке \"\"" + tail,
       {}},
      // Seven numbers: the stream reader would take the digit name 12 for the eighth.
      {{"pp2222 0 0 0", "pp5555 288 41 26 168.954 1.6 89 28", "12 1.58 90 0 6"},
       "Строка 2" + file + reflector + ", а в строке \"pp5555 288 41 26 168.954 1.6 89 28\"" + tail,
       {}},
      {{"pp2222 0 0 0", "pp 5555 288 41 26 168.954 1.6 89 28 42", "olT1 1.58 90 0 6"},
       "Строка 2" + file + reflector + ", а в строке \"pp 5555 288 41 26 168.954 1.6 89 28 42\"" + tail,
       {}},
      {{"pp2222 0 0 0", "pp5555 288 41 26 168.954 1.6 89 28 42", "olT1 1.58 90 0"},
       "Строка 3" + file + station + ", а в строке \"olT1 1.58 90 0\"" + tail,
       {kTestTasks[0], kTestTasks[1]}},
      // Two tasks without a blank line between them.
      {{"pp2222 0 0 0", "pp5555 288 41 26 168.954 1.6 89 28 42", "olT1 1.58 90 0 6", "Helen 0 0 0",
        "pp1111 129 35 22 268.954 1.600 91 12 36", "olT2 1.620 89 59 55"},
       "Строка 4" + file + "пустая строка между задачами, а в строке \"Helen 0 0 0\"" + tail,
       firstTask},
      {{"pp2222 0 0 0", "pp5555 288 41 26 168.954 1.6 89 28 42", "olT1 1.58 90 0 6", "", "Helen 0 0 0"},
       "Файл \"OluzLeicaDat.txt\" кончился на строке 5, а ожидается еще " + reflector + tail,
       {kTestTasks[0], kTestTasks[1], kTestTasks[2], ""}},
      {{"pp2222 0 0 0", "pp5555 288 41 26 168,954 1.6 89 28 42", "olT1 1.58 90 0 6"},
       "Ошибка чтения числа: \"168,954\" не является числом (файл \"OluzLeicaDat.txt\", строка 2)",
       {}},
      {{"pp2222 0 0 0", "pp5555 288 41 26 168.954 1.6 89 28 42", "olT1 1.58 9O 0 6"},
       "Ошибка чтения числа: \"9O\" не является числом (файл \"OluzLeicaDat.txt\", строка 3)",
       {kTestTasks[0], kTestTasks[1]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Result r = normalise(c.source);
    EXPECT_EQ(r.error, c.message);
    EXPECT_EQ(r.lines, c.writtenBefore);
    EXPECT_THROW(checkTasks(UserFile("OluzLeicaDat.txt", c.source)), ReadError);
  }
}

}  // namespace
}  // namespace tessarel::task_file
