// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The catalog format: free-layout rows to normalised and wide rows, the
// reversal pass, and the rows the normaliser refuses.

#include "formats/catalog.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace tessarel::catalog {
namespace {

// Reads one free-layout row as the normaliser does, as line 2 of a file.
NamedPoint read(const std::string& line) {
  const UserFile file("ObCat.txt", {"1", line});
  const Reversed reversed = reversalPass(file.lines());
  EXPECT_EQ(reversed.rows.size(), 1u);
  return readRow(reversed.rows[0], file);
}

TEST(CatalogRow, FreeLayoutToNormalisedRow) {
  struct Case {
    const char* source;
    const char* normalised;
    bool readsBackToItself = true;
  };
  const Case cases[] = {
      {"Helen    588240.000 2254100.000 325.000", "   Helen 588240.000 2254100.000 325.000"},
      {"BazaJKT0\t593500\t 2325500 \t215.7", "BazaJKT0 593500.000 2325500.000 215.700"},
      {"  12 1 2 3  ", "      12      1.000       2.000   3.000"},       // a digit name stays a name
      {"LongName9 1 2 3", "LongName      1.000       2.000   3.000"},    // cut to 8 bytes
      {"1 2 3", "              1.000       2.000   3.000"},              // no name: a blank name field
      {"Rp 12 1 2 3", "   Rp 12      1.000       2.000   3.000"},        // two words keep their order
      {"Abcdefg xyz 1 2 3", " Abcdefg      1.000       2.000   3.000"},  // no blank left by the cut
      // Below zero keeps its minus when it rounds to zero; read back, it is zero.
      {"p -0.0004 1e3 0.0625", "       p     -0.000    1000.000   0.063", false},
      // Values that fill their field get one blank before them.
      {"Ch1 6100200.5 2325100.5 201.125", "     Ch1 6100200.500 2325100.500 201.125"},
      {"Ch2 -123456.5 12325100.5 1201.125", "     Ch2 -123456.500 12325100.500 1201.125"},
      {"BazaJKT0 1234567.89 2 3", "BazaJKT0 1234567.890       2.000   3.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string row = normalisedRow(read(c.source));
    EXPECT_EQ(row, c.normalised);
    // A normalised row reads back to itself.
    if (c.readsBackToItself) {
      EXPECT_EQ(normalisedRow(read(row)), row);
    }
  }
}

TEST(CatalogRow, WideRowsAndTheHeader) {
  const NamedPoint helen{"Helen", {588240.0, 2254100.0, 325.0}};
  EXPECT_EQ(wideRow(helen), "   Helen    588240.000   2254100.000   325.000");
  EXPECT_EQ(normalisedRow(read(wideRow(helen))), "   Helen 588240.000 2254100.000 325.000");
  EXPECT_EQ(headerLine(7), "     7");
  EXPECT_EQ(headerLine(123456), "     123456");
}

TEST(CatalogPasses, ReversalKeepsTheHeaderDropsBlankLinesAndKeepsLineNumbers) {
  const Reversed r = reversalPass({"7", "", " \t ", "Helen 1 2 3", "\x01", "Rp 12\t4 5 6"});
  EXPECT_EQ(r.header, "     7");
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].text, "3 2 1 Helen");
  EXPECT_EQ(r.rows[0].number, 4u);
  EXPECT_EQ(r.rows[1].text, "6 5 4 12 Rp");
  EXPECT_EQ(r.rows[1].number, 6u);
  EXPECT_EQ(textsOf(r), (files::Lines{"     7", "3 2 1 Helen", "6 5 4 12 Rp"}));
  // An empty file still gives the header line of the scratch file.
  EXPECT_EQ(textsOf(reversalPass({})), files::Lines{"     "});
}

TEST(CatalogPasses, RewriteStopsAtARowItCannotReadKeepingTheRowsBefore) {
  struct Case {
    const char* row;
    const char* message;
  };
  const Case cases[] = {
      {"12 593500.000",
       "Строка 3 файла \"ObCat.txt\": ожидается имя точки и три числа: X, Y, H, а в строке \"12 593500.000\". "
       "Файл не изменен."},
      {"\tHelen ",
       "Строка 3 файла \"ObCat.txt\": ожидается имя точки и три числа: X, Y, H, а в строке \"Helen\". Файл не "
       "изменен."},
      {"pp1111 593718,950 2324953.470 225.123",
       "Ошибка чтения числа: \"593718,950\" не является числом (файл \"ObCat.txt\", строка 3)"},
      {"Helen 588240.000 2254100.000",
       "Ошибка чтения числа: \"Helen\" не является числом (файл \"ObCat.txt\", "
       "строка 3)"},
      {"pp1 1 2 3m", "Ошибка чтения числа: \"3m\" не является числом (файл \"ObCat.txt\", строка 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const UserFile file("ObCat.txt", {"3", "BazaJKT0 1 2 3", c.row, "pp5555 4 5 6"});
    LineBlock out;
    try {
      rewritePass(reversalPass(file.lines()), file, out);
      ADD_FAILURE() << "no error";
    } catch (const ReadError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(out, (files::Lines{"     3", "BazaJKT0      1.000       2.000   3.000"}));
    EXPECT_THROW(checkRows(file), ReadError);
  }
}

TEST(CatalogPasses, FilterLeavesOutEveryRowOfTheNameAndWritesWideRows) {
  const UserFile file("ObCat.txt", {"4", "T9 1 2 3", "Helen 4 5 6", "T9 7 8 9", "1 2 3"});
  const Reversed reversed = reversalPass(file.lines());
  LineBlock out;
  EXPECT_EQ(filterPass(reversed, file, "T9", out), 2u);
  EXPECT_EQ(out, (files::Lines{"     4", "   Helen         4.000         5.000     6.000",
                               "                 1.000         2.000     3.000"}));
  out.clear();
  EXPECT_EQ(filterPass(reversed, file, "", out), 1u);  // an empty name removes the nameless rows
  EXPECT_EQ(out.size(), 4u);
  out.clear();
  EXPECT_EQ(filterPass(reversed, file, "T1", out), 0u);
  EXPECT_EQ(out.size(), 5u);
}

}  // namespace
}  // namespace tessarel::catalog
