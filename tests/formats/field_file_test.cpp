// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The field-measurement file: tidy, marking and layout passes, and the
// lines the normaliser refuses.

#include "formats/field_file.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace tessarel::field_file {
namespace {

struct Result {
  LineBlock lines;
  Counts counts;
  std::string error;
};

// The passes of the normaliser over the lines of a user's file.
Result normalise(const LineBlock& source) {
  const UserFile file("PluzLeicaDat.txt", source);
  Result result;
  try {
    result.counts = layoutPass(markingPass(collapseBlankLines(numberLines(file.lines()))), file, result.lines);
  } catch (const ReadError& e) {
    result.error = e.what();
  }
  return result;
}

TEST(FieldFilePasses, TidyAndMarking) {
  const LineBlock source{"BazaJKT0123 ",
                         "1.620    89   59   55",
                         " Helen ",
                         "",
                         " \t",
                         "",
                         "2  30 26 24 115.732 1.600 77 54 18",
                         "",
                         "T1",
                         "",
                         "\t"};
  const SourceLines tidied = collapseBlankLines(numberLines(source));
  EXPECT_EQ(textsOf(tidied), (files::Lines{"BazaJKT0123 ", "1.620    89   59   55", " Helen ", "",
                                           "2  30 26 24 115.732 1.600 77 54 18", "", "T1"}));
  EXPECT_EQ(tidied[4].number, 7u);
  const MadeLines marked = markingPass(tidied);
  EXPECT_EQ(textsOf(marked), (files::Lines{"55555", "BazaJKT0", "55 59 89 1.620", "Helen", "55555",
                                           "18 54 77 1.600 115.732 24 26 30 2", "55555", "T1"}));
  EXPECT_EQ(marked[5].number, 7u);
}

TEST(FieldFilePasses, LayoutOfStationsAndRows) {
  struct Case {
    const char* what;
    files::Lines source;
    files::Lines normalised;
    std::size_t stations, points;
  };
  const Case cases[] = {
      {"a left-aligned and a right-aligned name give the same row",
       {"BazaJKT0", "1.620 89 59 55", "Helen", "2         30 26 24   115.732   1.600  77 54 18",
        "       2  30 26 24   115.732   1.600  77 54 18"},
       {"BazaJKT0", " 1.620     89 59 55", "   Helen", "       2  30 26 24   115.732   1.600  77 54 18",
        "       2  30 26 24   115.732   1.600  77 54 18"},
       1,
       2},
      {"only the first station's name is cut to 8 bytes; two-word names keep their order",
       {"BazaJKT0123", "1.6 90 0 0", "Orient", "P 1 2 3 4 5 6 7 8", "", "Station10", "1.6 90 0 0", "Orientation9",
        "", "Rp  12", "1.6 90 0 0", "Ab cd"},
       {"BazaJKT0", " 1.600     90  0  0", "  Orient", "       P   1  2  3     4.000   5.000   6  7  8", "",
        "Station10", " 1.600     90  0  0", "Orientation9", "", "   Rp 12", " 1.600     90  0  0", "   Ab cd"},
       3,
       1},
      {"a block without rows is followed by its empty line all the same",
       {"A", "1.6 90 0 0", "O", "", "", "\t", "B", "1.6 90 0 0", "O", "P 1 2 3 4 5 6 7 8", "", " "},
       {"       A", " 1.600     90  0  0", "       O", "", "       B", " 1.600     90  0  0", "       O",
        "       P   1  2  3     4.000   5.000   6  7  8"},
       2,
       1},
      {"rounded seconds, and values that fill their field get a blank before them",
       {"A", "10.5 90 0 59.5", "O", "P 1000 2 26.4 12345.678 1000 7 8 9", "Q\t-1 2 3 99999.5 -999.5 7 8 9"},
       {"       A", "10.500     90  0 60", "       O", "       P 1000  2 26 12345.678 1000.000   7  8  9",
        "       Q  -1  2  3 99999.500 -999.500   7  8  9"},
       1,
       2},
      {"an empty file and a file of blank lines have no stations", {}, {}, 0, 0},
      {"blank lines only", {"", " \t", ""}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = normalise(c.source);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.lines, c.normalised);
    EXPECT_EQ(r.counts.stations, c.stations);
    EXPECT_EQ(r.counts.points, c.points);
    // The normalised lines normalise to themselves.
    EXPECT_EQ(normalise(r.lines).lines, r.lines);
  }
}

TEST(FieldFilePasses, LinesOfTheWrongShapeAreRefusedAtTheirLine) {
  const std::string head = "Строка ";
  const std::string file = " файла \"PluzLeicaDat.txt\": ожидается ";
  const std::string row =
      "имя точки и восемь чисел: ГУ (градусы, минуты, секунды), S накл., h вехи, ВУ (градусы, минуты, секунды)";
  const std::string heights = "строка из четырех чисел: высота прибора и МО (градусы, минуты, секунды)";
  const std::string tail = ". Файл не изменен.";
  struct Case {
    files::Lines source;
    std::string message;
    files::Lines writtenBefore;
  };
  const Case cases[] = {
      {{"", "BazaJKT0", "1.6 90 0 0", "O"}, head + "1" + file + "имя станции, а в строке \"\"" + tail, {}},
      {{"S", "1.6 90 0 0", "O", "P 1 2 3 4 5 6 7 8", "2 30 26 24 115.732 1.600 77 54", "3 1 2 3 4 5 6 7 8"},
       head + "5" + file + row + ", а в строке \"2 30 26 24 115.732 1.600 77 54\"" + tail,
       {"       S", " 1.600     90  0  0", "       O", "       P   1  2  3     4.000   5.000   6  7  8"}},
      {{"S", "1.6 90 0 0", "O", "Rp 12 1 2 3 4 5 6 7 8"},
       head + "4" + file + row + ", а в строке \"Rp 12 1 2 3 4 5 6 7 8\"" + tail,
       {"       S", " 1.600     90  0  0", "       O"}},
      {{"S", "1.6 90 0 0", "O", "", "T1", "1.620 89 59", "S"},
       head + "6" + file + heights + ", а в строке \"1.620 89 59\"" + tail,
       {"       S", " 1.600     90  0  0", "       O"}},
      {{"S", "1.6 90 0 0", "", "T", "1.6 90 0 0", "O"},
       head + "3" + file + "имя пункта ориентирования, а в строке \"\"" + tail,
       {}},
      {{"S", "1.6 90 0 0", "O", "P 1 2 3 4 5 6 7 8", "", "T", "1.6 90 0 0", "", "U", "1.6 90 0 0", "O"},
       head + "8" + file + "имя пункта ориентирования, а в строке \"\"" + tail,
       {"       S", " 1.600     90  0  0", "       O", "       P   1  2  3     4.000   5.000   6  7  8"}},
      {{"S"}, "Файл \"PluzLeicaDat.txt\" кончился на строке 1, а ожидается еще " + heights + tail, {}},
      {{"S", "1.6 90 0 0"},
       "Файл \"PluzLeicaDat.txt\" кончился на строке 2, а ожидается еще имя пункта ориентирования" + tail,
       {}},
      {{"S", "1.6 90 0 0", "O", "P 1 2 3 4,5 5 6 7 8"},
       "Ошибка чтения числа: \"4,5\" не является числом (файл \"PluzLeicaDat.txt\", строка 4)",
       {"       S", " 1.600     90  0  0", "       O"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Result r = normalise(c.source);
    EXPECT_EQ(r.error, c.message);
    EXPECT_EQ(r.lines, c.writtenBefore);
  }
}

}  // namespace
}  // namespace tessarel::field_file
