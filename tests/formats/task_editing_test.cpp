// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Task editing: the lines the add command appends, its checks of the entry
// fields, and the delete command's grouping of a task file.

#include "formats/task_editing.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/messages.h"

namespace tessarel::task_editing {
namespace {

TEST(TaskEditing, LinesOfANewTask) {
  EXPECT_EQ(markLine("pp2222"), "  pp2222    0 0 0");
  EXPECT_EQ(stationLine("olT3", 1.58, "90 00 06"), "    olT3     1.580  90 00 06");
  EXPECT_EQ(stationLine("olT3", 12345678.5, "90 00 06"), "    olT3 12345678.500  90 00 06");
}

TEST(TaskEditing, ZeroPlaceAndReflectorText) {
  EXPECT_EQ(zeroPlaceText("90-00-00"), "90 00 00");
  EXPECT_EQ(zeroPlaceText("89-59-55"), "89 59 55");
  for (const char* masked : {"9_-00-06", "90-00-0_", "__-__-__", "", "90-00-061", "9a-00-06"}) {
    SCOPED_TRACE(masked);
    EXPECT_FALSE(zeroPlaceText(masked));
  }
  EXPECT_TRUE(isReflectorText("pp5555   288 41 26   168.954   1.600  89 28 42"));
  EXPECT_TRUE(isReflectorText("12\t288 41 26 168.954 1.6 89 28 42"));
  for (const char* text :
       {"pp5555 288 41 26 168.954 1.600 89 28", "pp5555 288 41 26 168,954 1.600 89 28 42",
        "pp 5555 288 41 26 168.954 1.600 89 28 42", "pp5555 288 41 26 168.954 1.600 89 28 4x", ""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isReflectorText(text));
  }
}

const files::Lines kTask1 = {"  pp2222   0  0  0", "  pp5555 288 41 26   168.954   1.600  89 28 42",
                             "    olT1  1.580    90  0  6"};
const files::Lines kTask2 = {"   Helen   0  0  0", "  pp1111 129 35 22   268.954   1.600  91 12 36",
                             "    olT2  1.620    89 59 55"};

files::Lines join(std::initializer_list<files::Lines> parts) {
  files::Lines lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

TEST(TaskEditing, DeleteRemovesTheTasksOfTheNewPoint) {
  const files::Lines test = join({kTask1, {""}, kTask2});
  struct Case {
    files::Lines source;
    const char* key;
    files::Lines kept;
  };
  const Case cases[] = {
      {test, "olT1", kTask2},
      {test, "olT2", join({kTask1, {""}})},  // the normaliser drops the empty line
      {test, "pp2222", test},                // tasks are found by their new point only
      {test, "", test},
      {join({test, {"", " "}}), "olT1", join({kTask2, {""}})},  // blank lines may follow the last task
      {join({kTask1, {""}, {"m", "r", "olT1_long 1 2 3 4"}}), "olT1_lon", join({kTask1, {""}})},  // 8 bytes count
      {{}, "olT1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(textsOf(withoutTasksOf(UserFile("OluzLeicaDat.txt", c.source), c.key)), c.kept);
  }
}

TEST(TaskEditing, TheTasksKeptKeepTheirLineNumbers) {
  const SourceLines kept = withoutTasksOf(UserFile("OluzLeicaDat.txt", join({kTask1, {""}, kTask2})), "olT1");
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].number, 5u);
  EXPECT_EQ(kept[2].number, 7u);
}

TEST(TaskEditing, DeleteRefusesAFileItWouldGroupWrongly) {
  struct Case {
    files::Lines source;
    std::size_t line;
    const char* text;
  };
  const Case cases[] = {
      {join({kTask1, {"", ""}, kTask2}), 5, ""},                             // two blank lines between tasks
      {join({kTask1, kTask2}), 4, "Helen   0  0  0"},                        // no blank line between tasks
      {join({kTask1, {""}, {kTask2[0], kTask2[1]}}), 5, "Helen   0  0  0"},  // a task cut short
      {join({{""}, kTask1}), 1, ""},                                         // a blank line before the first task
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      withoutTasksOf(UserFile("OluzLeicaDat.txt", c.source), "olT2");
      ADD_FAILURE() << "no error";
    } catch (const ReadError& e) {
      EXPECT_EQ(std::string(e.what()), msg::taskFileNotInLayout("OluzLeicaDat.txt", c.line, c.text));
    }
  }
}

}  // namespace
}  // namespace tessarel::task_editing
