// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Line work from field codes: sequences of controls against the lines they
// must draw, and the notes that a bad codes file must give, naming its line.

#include "map/linework/line_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "map/linework/code_table.h"
#include "map/linework/codes_file.h"

namespace tessarel::linework {
namespace {

constexpr std::string_view kTable =
    "ЗД    контур Здания  + -\n"
    "ЗАБ   линия  Заборы  + - забор\n"
    "БОРД  линия  Бордюры + +\n"
    "ДЕР   точка  Растительность - -\n";

// The survey's points as the coordinate list gives them (name fields with
// their blanks), and a catalog point.
const std::vector<NamedPoint> kSurveyed = {
    {"       1", {0, 0, 1}},  {"       2", {0, 10, 2}},  {"       3", {10, 10, 3}},
    {"       4", {10, 0, 4}}, {"       5", {20, 0, 5}},  {"       6", {20, 10, 6}},
    {"       7", {30, 0, 7}}, {"       8", {30, 10, 8}}, {"       9", {40, 5, 9}},
};
const std::vector<NamedPoint> kCatalog = {{"      K1", {50, 50, 50}}, {"       1", {999, 999, 999}}};

LineWork build(std::string_view codes) {
  return buildLineWork(readCodesFile(codes, "PluzLeicaCodes.txt"), readCodeTable(kTable, "KodyTab.txt"), kSurveyed,
                       kCatalog);
}

// "ЗАБ.1 open 1 3 5": the label, closed or open, the vertices' names ("*"
// for a computed corner).
std::string describe(const Line& line) {
  std::string text = lineLabel(line) + (line.closed ? " closed" : " open");
  for (const LineVertex& v : line.vertices) text += " " + (v.computed ? std::string("*") : v.name);
  return text;
}

std::vector<std::string> describeAll(const LineWork& work) {
  std::vector<std::string> all;
  for (const Line& line : work.lines) all.push_back(describe(line));
  return all;
}

TEST(LineBuilder, ControlSequencesDrawTheirLines) {
  struct Case {
    const char* what;
    const char* codes;
    std::vector<std::string> lines;
    std::vector<std::string> singlePoints;
  };
  const Case cases[] = {
      {"two fences open at once, told apart by their numbers",
       "1 ЗАБ.1\n2 ЗАБ.2\n3 ЗАБ.1\n4 ЗАБ.2\n5 ЗАБ.1 К\n6 ЗАБ.2\n",
       {"ЗАБ.1 open 1 3 5", "ЗАБ.2 open 2 4 6"},
       {}},
      {"a fence closed by З, Latin C and a lower-case з alike",
       "1 ЗАБ\n2 ЗАБ\n3 ЗАБ З\n4 зАб\n5 заб\n6 ЗАБ c\n7 ЗАБ\n8 ЗАБ\n9 ЗАБ з\n",
       {"ЗАБ closed 1 2 3", "ЗАБ closed 4 5 6", "ЗАБ closed 7 8 9"},
       {}},
      {"a building (contour) closes when it ends, by К or by a new start",
       "1 ЗД\n2 ЗД\n3 ЗД\n4 ЗД Н\n5 ЗД\n6 ЗД E\n",
       {"ЗД closed 1 2 3", "ЗД closed 4 5 6"},
       {}},
      {"the start control ends the open line of its code only",
       "1 ЗАБ\n2 ЗАБ\n3 БОРД\n4 ЗАБ S\n5 БОРД\n6 ЗАБ\n",
       {"ЗАБ open 1 2", "БОРД open 3 5", "ЗАБ open 4 6"},
       {}},
      {"a rectangle from three corners gets its fourth and closes",
       "1 ЗД П\n2 ЗД\n3 ЗД\n5 ЗД\n6 ЗД\n",
       {"ЗД closed 1 2 3 *", "ЗД open 5 6"},
       {}},
      {"join: the line goes on to the named point, a catalog point too",
       "1 ЗАБ\n2 ЗАБ J K1\n3 ЗАБ К\n4 БОРД j 1\n",
       {"ЗАБ open 1 2 K1 3", "БОРД open 4 1"},
       {}},
      {"a point of a line code with Б stays out of the open line",
       "1 ЗАБ\n2 ЗАБ Б\n3 ЗАБ N\n4 ЗАБ\n7 ДЕР\n",
       {"ЗАБ open 1 4"},
       {"2", "3", "7"}},
      {"the coordinates of a name in both lists come from the survey", "1 ЗАБ\n2 ЗАБ\n", {"ЗАБ open 1 2"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LineWork work = build(c.codes);
    EXPECT_EQ(describeAll(work), c.lines);
    std::vector<std::string> singles;
    for (const CodedPoint& p : work.points) singles.push_back(p.name);
    EXPECT_EQ(singles, c.singlePoints);
  }
}

TEST(LineBuilder, VerticesKeepTheComputedPositions) {
  const LineWork work = build("1 ЗАБ\n2 ЗАБ J K1\n");
  ASSERT_EQ(work.lines.size(), 1u);
  const std::vector<LineVertex>& v = work.lines[0].vertices;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].position.x, 0);  // from the survey, not the catalog's 999
  EXPECT_EQ(v[0].position.h, 1);
  EXPECT_EQ(v[1].position.y, 10);
  EXPECT_EQ(v[2].position.x, 50);
  EXPECT_EQ(v[2].position.h, 50);
  EXPECT_DOUBLE_EQ(planLength(work.lines[0]), 10 + std::hypot(50, 40));
}

TEST(LineBuilder, BadLinesAreNotedByTheirLineAndTheRestIsBuilt) {
  struct Case {
    const char* what;
    const char* codes;
    std::size_t line;  // of the note
    const char* says;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a code not in the table", "1 ЗАБ\n2 ЗАБОР\n3 ЗАБ\n", 2, "нет в таблице кодов", {"ЗАБ open 1 3"}},
      {"a point not computed", "1 ЗАБ\n77 ЗАБ\n3 ЗАБ\n", 2, "не вычислена", {"ЗАБ open 1 3"}},
      {"a point named twice", "1 ЗАБ\n2 ЗАБ\n1 ЗАБ\n3 ЗАБ\n", 3, "уже названа в строке 1", {"ЗАБ open 1 2 3"}},
      {"a code longer than 16 characters",
       "1 ЗАБ\n2 АБВГДЕЖЗИКЛМНОПРС\n3 ЗАБ\n",
       2,
       "длиннее 16",
       {"ЗАБ open 1 3"}},
      {"an unknown control", "1 ЗАБ\n2 ЗАБ X\n3 ЗАБ\n", 2, "неизвестная команда «X»", {"ЗАБ open 1 2 3"}},
      {"close with two points",
       "1 ЗАБ\n2 ЗАБ З\n3 ЗАБ\n4 ЗАБ\n",
       2,
       "замкнуть (З) нельзя",
       {"ЗАБ open 1 2", "ЗАБ open 3 4"}},
      {"a rectangle ended after two corners",
       "1 ЗД П\n2 ЗД К\n3 ЗАБ\n4 ЗАБ\n",
       2,
       "измерено углов 2",
       {"ЗД open 1 2", "ЗАБ open 3 4"}},
      {"a rectangle on one line", "1 ЗД R\n4 ЗД\n5 ЗД\n6 ЗД\n", 3, "на одной прямой", {"ЗД closed 1 4 5 6"}},
      {"an arc without two more points",
       "1 ЗАБ\n2 ЗАБ Д\n3 ЗАБ К\n",
       3,
       "дуга (Д) не построена",
       {"ЗАБ open 1 2 3"}},
      {"join to a point not computed",
       "1 ЗАБ\n2 ЗАБ J 77\n3 ЗАБ\n",
       2,
       "команды J не вычислена",
       {"ЗАБ open 1 2 3"}},
      {"J without a name", "1 ЗАБ\n2 ЗАБ J\n", 2, "нет имени точки", {"ЗАБ open 1 2"}},
      {"a control on a point code",
       "7 ДЕР К\n1 ЗАБ\n2 ЗАБ\n",
       1,
       "не применима к точечному коду",
       {"ЗАБ open 1 2"}},
      {"two controls that clash",
       "1 ЗАБ\n2 ЗАБ К З\n3 ЗАБ\n4 ЗАБ\n",
       2,
       "не сочетается",
       {"ЗАБ open 1 2", "ЗАБ open 3 4"}},
      {"a line of one point", "1 ЗАБ\n2 ЗАБ\n3 БОРД\n", 3, "из одной точки", {"ЗАБ open 1 2"}},
      {"a name without a code", "1 ЗАБ\n2\n3 ЗАБ\n", 2, "нет кода", {"ЗАБ open 1 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LineWork work = build(c.codes);
    EXPECT_EQ(describeAll(work), c.lines);
    bool found = false;
    for (const Note& n : work.notes) {
      EXPECT_EQ(n.file, "PluzLeicaCodes.txt");
      if (n.line == c.line && n.text.find(c.says) != std::string::npos) found = true;
    }
    std::ostringstream all;
    for (const Note& n : work.notes) all << n.line << ": " << n.text << "\n";
    EXPECT_TRUE(found) << all.str();
  }
}

TEST(LineBuilder, NotesOfTheTableAndTheCodesFileComeFirstInLineOrder) {
  const CodeTable table = readCodeTable("ЗАБ линия Заборы\nЗАБ линия Другой\n", "KodyTab.txt");
  const CodesFile codes = readCodesFile("1 ЗАБ\n2 ЗАБ Q\n77 ЗАБ\n", "PluzLeicaCodes.txt");
  const LineWork work = buildLineWork(codes, table, kSurveyed, kCatalog);
  ASSERT_EQ(work.notes.size(), 3u);
  EXPECT_EQ(work.notes[0].file, "KodyTab.txt");
  EXPECT_EQ(work.notes[0].line, 2u);
  EXPECT_EQ(work.notes[1].line, 2u);
  EXPECT_EQ(work.notes[2].line, 3u);
  ASSERT_EQ(work.lines.size(), 1u);
  EXPECT_EQ(work.lines[0].layer, "Заборы");
}

}  // namespace
}  // namespace tessarel::linework
