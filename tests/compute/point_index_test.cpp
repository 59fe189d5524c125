// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Lookups in the catalog give what a scan of ob.cat from the top gives.

#include "compute/point_index.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

TEST(PointIndex, KeepsTheFirstPointOfANameAsItGrows) {
  PointIndex index;
  for (int i = 0; i < 5000; ++i) index.add(std::to_string(i), {double(i), 0, 0});
  for (int i = 0; i < 5000; i += 2) index.add(std::to_string(i), {-1, -1, -1});  // later duplicates
  index.add("", {7, 7, 7});
  EXPECT_EQ(index.size(), 5001u);
  for (int i = 0; i < 5000; ++i) {
    const Point* p = index.find(std::to_string(i));
    ASSERT_TRUE(p) << i;
    EXPECT_EQ(p->x, i);
  }
  EXPECT_FALSE(index.find("5000"));
  EXPECT_FALSE(index.find(" 1"));
  ASSERT_TRUE(index.find(""));
  EXPECT_EQ(index.find("")->h, 7);
  EXPECT_FALSE(PointIndex().find("1"));
}

// Names that share their first eight bytes, or differ only by a trailing
// NUL, are different names; the slot table alone must not take one for the
// other.
TEST(PointIndex, NamesAlikeInTheirFirstEightBytesStayApart) {
  PointIndex index;
  const std::string names[] = {"ABCDEFGH", "ABCDEFGHi", "ABCDEFGHj", "ABCDEFGHij", std::string("AB\0", 3), "AB"};
  for (std::size_t i = 0; i < std::size(names); ++i) index.add(names[i], {double(i), 0, 0});
  ASSERT_EQ(index.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(index.find(names[i]));
    EXPECT_EQ(index.find(names[i])->x, double(i));
  }
  EXPECT_FALSE(index.find("ABCDEFGHk"));
  EXPECT_FALSE(index.find("ABCDEFG"));
}

// The slot table tells names apart by a fingerprint of their hash and
// confirms a match on the name itself: on random names from a small
// alphabet (so that fingerprints and runs of slots collide), with
// duplicates, padding, letter case and names longer than eight bytes, every
// lookup gives what a scan of the points from the first one gives.
TEST(PointIndex, FindsWhatAScanFromTheTopFinds) {
  PointIndex().prefetch("   Helen");
  std::mt19937 random(29);
  const std::string alphabet = " aAbB1\t";
  const auto randomName = [&] {
    std::string name(std::uniform_int_distribution<std::size_t>(0, 10)(random), ' ');
    for (char& c : name) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return name;
  };
  for (const std::size_t count : {1u, 40u, 3000u}) {
    PointIndex index;
    std::vector<std::string> added;
    for (std::size_t i = 0; i < count; ++i) {
      added.push_back(randomName());
      index.add(added.back(), {double(i), 0, 0}, i);
    }
    for (int lookup = 0; lookup < 5000; ++lookup) {
      const std::string name = lookup % 2 ? added[random() % added.size()] : randomName();
      index.prefetch(name);  // a hint only: the lookup after it finds the same
      const PointIndex::Entry* found = index.entry(name);
      std::size_t first = 0;
      while (first < added.size() && added[first] != name) ++first;
      SCOPED_TRACE("\"" + name + "\"");
      if (first == added.size()) {
        EXPECT_FALSE(found);
      } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->tag, first);
        EXPECT_EQ(found->name, name);
      }
    }
  }
}

TEST(CatalogPoints, FirstPointOfANameFieldWinsAndPaddingCounts) {
  test::TempWorkDir dir;
  test::spit("ob.cat",
             "     4\r\n"
             "   Helen 588240.000 2254100.000 325.000\r\n"
             "   Helen 1.000 2.000 3.000\r\n"
             "Helen    5.000 6.000 7.000\r\n"
             "   helen 8.000 9.000 10.000");  // the last line without its line end
  const CatalogPoints catalog = CatalogPoints::read("ob.cat");
  const Point* helen = catalog.find("   Helen");
  ASSERT_TRUE(helen);
  EXPECT_EQ(helen->x, 588240.0);
  EXPECT_EQ(helen->y, 2254100.0);
  EXPECT_EQ(helen->h, 325.0);
  ASSERT_TRUE(catalog.find("Helen   "));
  EXPECT_EQ(catalog.find("Helen   ")->x, 5.0);
  ASSERT_TRUE(catalog.find("   helen"));
  EXPECT_EQ(catalog.find("   helen")->h, 10.0);
  EXPECT_FALSE(catalog.find("Helen"));  // a name field is compared whole
  EXPECT_FALSE(catalog.find("    jkt"));
}

TEST(CatalogPoints, AnUnreadableRecordStopsOnlyTheLookupsThatReachIt) {
  test::TempWorkDir dir;
  test::spit("ob.cat",
             "     3\r\n"
             "   Helen 588240.000 2254100.000 325.000\r\n"
             "  pp1111 593718,950 2324953.470 225.123\r\n"
             "BazaJKT0 593500.000 2325500.000 215.700\r\n");
  const CatalogPoints catalog = CatalogPoints::read("ob.cat");
  EXPECT_TRUE(catalog.find("   Helen"));  // found before the bad record
  for (const char* name : {"BazaJKT0", "  pp1111", "  nowhere"}) {
    SCOPED_TRACE(name);
    try {
      catalog.find(name);
      ADD_FAILURE() << "no read error";
    } catch (const ReadError& error) {
      EXPECT_STREQ(error.what(),
                   "Ошибка чтения числа: \"593718,950\" не является числом (файл \"ob.cat\", строка 3)");
    }
  }
}

TEST(CatalogPoints, EmptyCatalogKnowsNothing) {
  test::TempWorkDir dir;
  test::spit("ob.cat", "");
  EXPECT_FALSE(CatalogPoints::read("ob.cat").find("   Helen"));
  test::spit("ob.cat", "     0\r\n");
  EXPECT_FALSE(CatalogPoints::read("ob.cat").find("   Helen"));
}

}  // namespace
}  // namespace tessarel
