// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// A kept catalog gives what a new read of the file would give: its points
// are taken again only for a file of the same name and the very same bytes.

#include "compute/kept_catalog.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

std::string errorOf(const CatalogPoints& catalog, const std::string& name) {
  try {
    catalog.find(name);
  } catch (const ReadError& error) {
    return error.what();
  }
  return "no error";
}

TEST(KeptCatalog, TakesThePointsAgainOnlyForTheSameFileAndBytes) {
  test::TempWorkDir dir;
  const std::string catalog = "     2\r\n   Helen 588240.000 2254100.000 325.000\r\n  pp1111 1.000 2,000 3.000\r\n";
  test::spit("ob.cat", catalog);
  KeptCatalog kept;
  const auto first = kept.read("ob.cat");
  EXPECT_EQ(first->find("   Helen")->x, 588240.0);
  EXPECT_EQ(kept.read("ob.cat"), first);  // the same points, not read again
  // One byte changed, the size the same: read anew.
  std::string changed = catalog;
  changed[changed.find("588240")] = '4';
  test::spit("ob.cat", changed);
  EXPECT_NE(kept.read("ob.cat"), first);
  EXPECT_EQ(kept.read("ob.cat")->find("   Helen")->x, 488240.0);
  // The same bytes under another name: its errors name that file.
  test::spit("copy.cat", changed);
  EXPECT_EQ(errorOf(*kept.read("copy.cat"), "  pp1111"),
            "Ошибка чтения числа: \"2,000\" не является числом (файл \"copy.cat\", строка 3)");
  EXPECT_EQ(errorOf(*kept.read("ob.cat"), "  pp1111"),
            "Ошибка чтения числа: \"2,000\" не является числом (файл \"ob.cat\", строка 3)");
  // A file that cannot be read is an error, and keeps nothing of it.
  EXPECT_THROW(kept.read("missing.cat"), FileError);
  EXPECT_EQ(kept.read("ob.cat")->find("   Helen")->x, 488240.0);
}

}  // namespace
}  // namespace tessarel
