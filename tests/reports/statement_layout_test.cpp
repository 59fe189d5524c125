// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The printable statement: its lines around the body, the particulars as
// typed, and the rebuild from a statement that is already printable.

#include <gtest/gtest.h>

#include "commands/test_example.h"
#include "reports/statement.h"
#include "reports/statement_fixtures.h"

namespace tessarel::test {
namespace {

using reports::bodyOf;
using reports::wrapBody;

TEST(PrintableStatement, SurveyWithDefaultParticulars) {
  const auto statement = wrapBody(surveyBody(), defaultParticulars(), kSurvey);
  EXPECT_EQ(statement.lines,
            concat(expectedSurveyHeader(), surveyBody(), expectedFooter("Таксимор-5, Tessarel_Rezona (ПЛУЗ)")));
  EXPECT_TRUE(statement.lossyFields.empty());
  // Every text is Windows-1251: a Cyrillic letter is one byte.
  EXPECT_EQ(statement.lines[0].size(), 57u);
  EXPECT_EQ(statement.lines[1].size(), 76u);
  EXPECT_EQ(statement.lines[10].size(), 98u);
  EXPECT_EQ(statement.lines[0].substr(48), "\xC2\xC5\xC4\xCE\xCC\xCE\xD1\xD2\xDC");
}

TEST(PrintableStatement, HeaderIsThatOfTheGuidesSampleStatement) {
  const files::Lines sample = guide::sampleStatement();
  ASSERT_GE(sample.size(), 11u);
  const auto statement = wrapBody(surveyBody(), defaultParticulars(), kSurvey);
  for (std::size_t i = 0; i < 11; ++i)
    EXPECT_EQ(cp1251::toUtf8(statement.lines[i]), sample[i]) << "line " << i + 1;
}

TEST(PrintableStatement, ResectionHasItsSubtitleAndProgramLine) {
  const auto statement = wrapBody(resectionBody(), defaultParticulars(), kResection);
  const files::Lines& lines = statement.lines;
  ASSERT_EQ(lines.size(), 11 + resectionBody().size() + 7);
  // 23 blanks, then the subtitle's own blank before "решения".
  EXPECT_EQ(lines[1], cp(blanks(24) + "решения обратной однократной линейно-угловой засечки"));
  EXPECT_EQ(lines[10], expectedSurveyHeader()[10]);
  EXPECT_EQ(files::Lines(lines.begin() + 11, lines.end() - 7), resectionBody());
  EXPECT_EQ(files::Lines(lines.end() - 7, lines.end()), expectedFooter("Таксимор-5, Tessarel_Rezona (ОЛУЗ)"));
}

TEST(PrintableStatement, ParticularsAreWrittenAsTyped) {
  struct Case {
    const char* what;
    void (*edit)(reports::Particulars&);
    std::size_t line;  // 1-based, with a body of one line
    std::string expected;
  };
  const Case cases[] = {
      {"empty customer: the label alone, with its blank", [](reports::Particulars& p) { p.customer = ""; }, 6,
       cp("            Заказчик: ")},
      {"blanks before and after stay", [](reports::Particulars& p) { p.contractor = "  ООО Геодезия  "; }, 7,
       cp("           Подрядчик:   ООО Геодезия  ")},
      {"empty location", [](reports::Particulars& p) { p.location = ""; }, 5, cp("Расположение объекта: ")},
      {"empty serial number", [](reports::Particulars& p) { p.instrument = ""; }, 9,
       cp(blanks(14) + "Прибор: Leica TCR 405 Pover, s/n ")},
      {"a name longer than 40 is written whole",
       [](reports::Particulars& p) { p.computedBy = "Инженер-геодезист первой категории Иванов И.И."; }, 17,
       cp(blanks(27) + "Вычислил" + "Инженер-геодезист первой категории Иванов И.И.")},
      {"a name of exactly 40", [](reports::Particulars& p) { p.checkedBy = std::string(40, 'x'); }, 19,
       cp(blanks(27) + "Проверил") + std::string(40, 'x')},
      {"an empty signature name", [](reports::Particulars& p) { p.checkedBy = ""; }, 19,
       cp(blanks(27) + "Проверил" + blanks(40))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports::Particulars p = defaultParticulars();
    c.edit(p);
    const files::Lines body = {"body"};
    const auto statement = wrapBody(body, p, kSurvey);
    ASSERT_EQ(statement.lines.size(), 19u);
    EXPECT_EQ(statement.lines[c.line - 1], c.expected);
    EXPECT_TRUE(statement.lossyFields.empty());
    // Only the edited line differs from the statement with the defaults.
    const auto defaults = wrapBody(body, defaultParticulars(), kSurvey);
    for (std::size_t i = 0; i < defaults.lines.size(); ++i) {
      if (i == c.line - 1) continue;
      EXPECT_EQ(statement.lines[i], defaults.lines[i]) << "line " << i + 1;
    }
  }
}

TEST(PrintableStatement, CharacterOutsideTheCodePageBecomesOneQuestionMark) {
  reports::Particulars p = defaultParticulars();
  p.object = "Zürich, Bahnhofstraße";
  p.checkedBy = "Łukasz";
  const auto statement = wrapBody({}, p, kSurvey);
  EXPECT_EQ(statement.lines[3], cp("              Объект: Z?rich, Bahnhofstra?e"));
  EXPECT_EQ(statement.lines.back(), cp(blanks(27) + "Проверил" + blanks(34) + "?ukasz"));
  EXPECT_EQ(statement.lossyFields, (std::vector<std::string_view>{"Объект", "Проверил"}));
}

TEST(PrintableStatement, BodyOfAPrintableStatementIsTakenBackOut) {
  const auto once = wrapBody(surveyBody(), defaultParticulars(), kSurvey);
  EXPECT_EQ(bodyOf(once.lines), surveyBody());

  // Made again with other particulars: the same as made once with them.
  reports::Particulars changed = defaultParticulars();
  changed.customer = "ООО Заказчик";
  EXPECT_EQ(wrapBody(bodyOf(once.lines), changed, kSurvey).lines, wrapBody(surveyBody(), changed, kSurvey).lines);

  // An empty body, wrapped, gives back an empty body.
  EXPECT_TRUE(bodyOf(wrapBody({}, defaultParticulars(), kResection).lines).empty());
}

TEST(PrintableStatement, ABodyIsTakenWhole) {
  EXPECT_EQ(bodyOf(surveyBody()), surveyBody());
  EXPECT_EQ(bodyOf({}), files::Lines{});
  // A title line alone does not make a printable statement.
  files::Lines titled = surveyBody();
  titled.insert(titled.begin(), expectedSurveyHeader()[0]);
  titled.resize(20, "x");
  EXPECT_EQ(bodyOf(titled), titled);
}

}  // namespace
}  // namespace tessarel::test
