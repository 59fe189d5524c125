// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The codes file and the code table as read: both spellings of a control,
// either encoding of a user's file, the default table shipped with the
// program, and mutated, cut and binary files that must give notes, never a
// crash.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "commands/embedded_data.h"
#include "map/linework/code_table.h"
#include "map/linework/codes_file.h"
#include "map/linework/line_builder.h"

namespace tessarel::linework {
namespace {

TEST(CodesFile, RussianAndLatinControlsReadAlike) {
  const CodesFile russian = readCodesFile("1 заб.2 н д\r\n2 ЗАБ.2 К П З Б J 7\r\n", "c");
  const CodesFile latin = readCodesFile("1 ЗАБ.2 s A\n2 заб.2 e R C N j 7\n", "c");
  for (const CodesFile* file : {&russian, &latin}) {
    ASSERT_EQ(file->lines.size(), 2u);
    EXPECT_EQ(file->lines[0].code, "ЗАБ");
    EXPECT_EQ(file->lines[0].instance, "2");
    ASSERT_EQ(file->lines[0].controls.size(), 2u);
    EXPECT_EQ(file->lines[0].controls[0].control, Control::Start);
    EXPECT_EQ(file->lines[0].controls[1].control, Control::Arc);
    // К and П are kept; З clashes with К, Б with everything; J keeps its name.
    ASSERT_EQ(file->lines[1].controls.size(), 3u);
    EXPECT_EQ(file->lines[1].controls[0].control, Control::End);
    EXPECT_EQ(file->lines[1].controls[1].control, Control::Rectangle);
    EXPECT_EQ(file->lines[1].controls[2].control, Control::Join);
    EXPECT_EQ(file->lines[1].controls[2].joinName, "7");
    EXPECT_EQ(file->notes.size(), 2u);
  }
}

TEST(CodesFile, Windows1251AndUtf8GiveTheSameLines) {
  const std::string utf8 = "Угол1 ЗД.1 З\r\n# заметка\r\n\r\nТ2 забор.x\r\n";
  const CodesFile a = readCodesFile(utf8, "c");
  const CodesFile b = readCodesFile(cp1251::fromUtf8(utf8).bytes, "c");
  ASSERT_EQ(a.lines.size(), 2u);
  ASSERT_EQ(b.lines.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(a.lines[i].name, b.lines[i].name);
    EXPECT_EQ(a.lines[i].code, b.lines[i].code);
    EXPECT_EQ(a.lines[i].line, b.lines[i].line);
  }
  EXPECT_EQ(a.lines[0].name, "Угол1");
  EXPECT_EQ(a.lines[0].code, "ЗД");
  EXPECT_EQ(a.lines[1].line, 4u);
  EXPECT_EQ(a.lines[1].code, "ЗАБОР.X");  // a point not followed by digits is part of the code
  EXPECT_TRUE(a.lines[1].instance.empty());
}

TEST(CodesFile, SixteenCharactersAreTheLongestCode) {
  const CodesFile f = readCodesFile("1 АБВГДЕЖЗИКЛМНОПРС.1\n2 АБВГДЕЖЗИКЛМНОПР.1\n", "c");
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_EQ(f.lines[0].line, 2u);
  ASSERT_EQ(f.notes.size(), 1u);
  EXPECT_EQ(f.notes[0].line, 1u);
}

TEST(CodeTable, ColumnsFlagsAndRefusedLines) {
  const CodeTable t = readCodeTable(
      "# КОД ВИД СЛОЙ ЗЕМЛЯ ПЕРЕГИБ ЗНАК\n"
      "борд линия Бордюры + + бордюр\n"
      "КРЫША точка Здания нет нет\n"
      "ЗАБ линия Заборы забор\n"
      "ОТМ точка Отметки\n"
      "ЗД полигон Здания\n"
      "КОЛ точка Колодцы - x\n"
      "ЗАБ линия Другой\n"
      "ЛЭП линия\n"
      "УРЕЗ линия Вода + + урез лишнее\n"
      "ГРС контур Граница + - + граница\n"
      "ГР2 линия Граница + - да\n"
      "ГР3 линия Граница + - - +\n"
      "ГР4 линия Граница + - + граница лишнее\n",
      "KodyTab.txt");
  struct Want {
    const char* code;
    CodeKind kind;
    const char* layer;
    bool ground, breakline, boundary;
    const char* sign;
  };
  const Want want[] = {{"БОРД", CodeKind::Line, "Бордюры", true, true, false, "бордюр"},
                       {"КРЫША", CodeKind::Point, "Здания", false, false, false, ""},
                       {"ЗАБ", CodeKind::Line, "Заборы", true, false, false, "забор"},
                       {"ОТМ", CodeKind::Point, "Отметки", true, false, false, ""},
                       {"УРЕЗ", CodeKind::Line, "Вода", true, true, false, "урез"},
                       {"ГРС", CodeKind::Contour, "Граница", true, false, true, "граница"},
                       {"ГР2", CodeKind::Line, "Граница", true, false, true, ""},
                       // A fourth flag is a sign named "+", not a flag.
                       {"ГР3", CodeKind::Line, "Граница", true, false, false, "+"},
                       {"ГР4", CodeKind::Line, "Граница", true, false, true, "граница"}};
  ASSERT_EQ(t.entries.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].code);
    const CodeEntry* e = t.find(want[i].code);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, want[i].kind);
    EXPECT_EQ(e->layer, want[i].layer);
    EXPECT_EQ(e->ground, want[i].ground);
    EXPECT_EQ(e->breakline, want[i].breakline);
    EXPECT_EQ(e->boundary, want[i].boundary);
    EXPECT_EQ(e->sign, want[i].sign);
  }
  EXPECT_EQ(t.find("Борд"), t.find("БОРД"));
  std::vector<std::size_t> noted;
  for (const Note& n : t.notes) noted.push_back(n.line);
  EXPECT_EQ(noted, (std::vector<std::size_t>{6, 7, 8, 9, 10, 14}));
}

// The default table: every line reads, and the objects the relief must treat
// apart have their flags.
TEST(CodeTable, TheDefaultTableReadsWhole) {
  const auto& files = embedded::files();
  const auto it = files.find("KodyTab.txt");
  ASSERT_NE(it, files.end());
  const CodeTable t = readCodeTable(it->second, "KodyTab.txt");
  EXPECT_TRUE(t.notes.empty());
  EXPECT_GE(t.entries.size(), 20u);
  for (const char* notGround : {"КРЫША", "ДЕР", "СТОЛБ", "КОЛ", "ЛЮК"}) {
    ASSERT_NE(t.find(notGround), nullptr) << notGround;
    EXPECT_FALSE(t.find(notGround)->ground) << notGround;
  }
  for (const char* breakline : {"БОРД", "ОТКВ", "ОТКН", "УРЕЗ", "КПЧ"}) {
    ASSERT_NE(t.find(breakline), nullptr) << breakline;
    EXPECT_TRUE(t.find(breakline)->breakline) << breakline;
  }
  std::vector<std::string> boundaries;
  for (const CodeEntry& e : t.entries)
    if (e.boundary) boundaries.push_back(e.code);
  EXPECT_EQ(boundaries, std::vector<std::string>{"ГРС"});
  EXPECT_EQ(t.find("ГРС")->kind, CodeKind::Contour);
  EXPECT_EQ(t.find("ЗД")->kind, CodeKind::Contour);
  EXPECT_EQ(t.find("ЗАБ")->kind, CodeKind::Line);
}

// Mutated, cut and binary files through both readers and the builder: notes
// at most, every line drawn has two vertices or more and finite measures.
TEST(LineworkReaders, MutatedInputsGiveNotesNotFaults) {
  const std::string codes =
      "1 ЗАБ.1 Н\r\n2 ЗАБ.2\r\n3 ЗД П\r\n4 ЗД\r\n5 ЗД\r\n6 БОРД Д\r\n7 БОРД\r\n8 БОРД J 1\r\n9 ДЕР\r\n1 ЗАБ.1 "
      "З\r\n2 ГРС\r\n6 ГРС\r\n8 ГРС\r\n";
  const std::string table =
      "ЗД контур Здания + -\r\nЗАБ линия Заборы\r\nБОРД линия Бордюры + +\r\nДЕР точка Д - -\r\n"
      "ГРС контур Граница + - + граница\r\n";
  const std::vector<NamedPoint> points = {{"1", {0, 0, 0}},   {"2", {0, 5, 0}},  {"3", {5, 5, 1}},
                                          {"4", {5, 0, 1}},   {"5", {9, 0, 1}},  {"6", {9, 9, 2}},
                                          {"7", {12, 14, 2}}, {"8", {20, 9, 2}}, {"9", {1, 1, 1}}};
  std::mt19937 random(20261216);
  auto mutate = [&](std::string text) {
    switch (random() % 4) {
      case 0:  // cut anywhere
        text.resize(random() % (text.size() + 1));
        break;
      case 1:  // bytes changed, to anything
        for (int i = 0; i < 4 && !text.empty(); ++i) text[random() % text.size()] = static_cast<char>(random());
        break;
      case 2:  // a run of one line repeated
        text += text.substr(random() % text.size());
        break;
      default:  // binary
        text.assign(random() % 200, '\0');
        for (char& c : text) c = static_cast<char>(random());
    }
    return text;
  };
  for (int round = 0; round < 2000; ++round) {
    const CodeTable t = readCodeTable(round % 3 == 0 ? mutate(table) : table, "KodyTab.txt");
    const CodesFile c = readCodesFile(mutate(codes), "PluzLeicaCodes.txt");
    const LineWork work = buildLineWork(c, t, points, {});
    for (const Line& line : work.lines) {
      ASSERT_GE(line.vertices.size(), 2u);
      ASSERT_TRUE(std::isfinite(planLength(line)));
      ASSERT_TRUE(std::isfinite(planArea(line)));
      for (const LineVertex& v : line.vertices) ASSERT_TRUE(std::isfinite(v.bulge));
    }
  }
}

}  // namespace
}  // namespace tessarel::linework
