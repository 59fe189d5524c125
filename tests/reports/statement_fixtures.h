// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Statement bodies as the computations write them, built by hand from the
// worked figures of the test example (Windows-1251, one line each), and the
// default particulars of the main window, with the statement lines they
// give, written out column by column.

#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "base/files.h"
#include "reports/statement.h"

namespace tessarel::test {

// Windows-1251 bytes of a UTF-8 text.
inline std::string cp(std::string_view utf8) { return cp1251::fromUtf8(utf8).bytes; }

inline const std::string kRule99(99, '-');

// Station BazaJKT0 oriented on Helen, and its row 2.
inline files::Lines surveyBody() {
  return {
      kRule99,
      "BazaJKT0                                                            593500.000 2325500.000  215.700",
      "         A=265 47 12; Sg= 71593.489; hpr.=  1.620; MO= 89 59 55",
      "   Helen                                                            588240.000 2254100.000  325.000",
      kRule99,
      "       2  30 26 24   115.732  1.600   12   5  37   113.164  24.267  593550.010 2325398.486  239.967",
      "--",
      cp("Станций:    1"),
      cp("Точек:       1"),
  };
}

// The first test task: mark pp2222, reflector pp5555, station olT1.
inline files::Lines resectionBody() {
  return {
      kRule99,
      "  pp2222   0 00 00                                                  593951.780 2325309.070  205.321",
      "         A=190 10 50; Sg=   610.746",
      "  pp5555 288 41 26   168.954  1.600  89  28  42                     593350.650 2325201.120  235.222",
      kRule99,
      "    olT1  1.580   90  0  6                        168.947   -1.523  593310.694 2325365.274  233.699",
      "--",
      cp("Определено Точек:    1"),
  };
}

inline reports::Particulars defaultParticulars() {
  return {"Многоэтажный многоквартирный жилой дом с подземной автопарковкой и аквапарком",
          "по ул. Водная в Советском районе г. Челябинска",
          "DID Ividudezo",
          "ИП Бурмалев А.Н.",
          "Договор № 210 от 30 января 2015 г.",
          "635246, 2008 г.в.",
          "_____________",
          "А.Н. Бурмалев"};
}

inline const reports::StatementTitles kSurvey{"вычисления координат и высот тахеометрической съемки",
                                              "Таксимор-5, Tessarel_Rezona (ПЛУЗ)"};
inline const reports::StatementTitles kResection{" решения обратной однократной линейно-угловой засечки",
                                                 "Таксимор-5, Tessarel_Rezona (ОЛУЗ)"};

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Header and footer of the survey statement with the default particulars,
// written out column by column.
inline files::Lines expectedSurveyHeader() {
  return {
      cp(blanks(48) + "ВЕДОМОСТЬ"),
      cp(blanks(24) + "вычисления координат и высот тахеометрической съемки"),
      "",
      cp("              Объект: Многоэтажный многоквартирный жилой дом с подземной автопарковкой и аквапарком"),
      cp("Расположение объекта: по ул. Водная в Советском районе г. Челябинска"),
      cp("            Заказчик: DID Ividudezo"),
      cp("           Подрядчик: ИП Бурмалев А.Н."),
      cp("             Договор: Договор № 210 от 30 января 2015 г."),
      cp("              Прибор: Leica TCR 405 Pover, s/n 635246, 2008 г.в."),
      kRule99,
      cp("   Имя  |ГУ(ГГММСС)|Sнакл., м|hвехи, м|ВУ(ГГММСС)|Sгор., м| dh, м |    X, м   |   Y, м    |   H, м"),
  };
}

inline files::Lines expectedFooter(std::string_view programLine) {
  return {
      "",
      cp(programLine),
      "Tessarel_Rezona, v 5.2",
      "",
      cp(blanks(27) + "Вычислил" + blanks(27) + "_____________"),
      "",
      cp(blanks(27) + "Проверил" + blanks(27) + "А.Н. Бурмалев"),
  };
}

inline files::Lines concat(files::Lines a, const files::Lines& b, const files::Lines& c) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

}  // namespace tessarel::test
