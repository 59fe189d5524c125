// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Picked files that are not plain 8-bit text are named by the encoding they
// look like.

#include "base/user_files.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using namespace std::string_literals;

TEST(UserFiles, TheEncodingIsNamedAsTheBytesShowIt) {
  const struct {
    std::string bytes;
    std::string_view encoding;
  } cases[] = {
      {"     2\r\nHelen 1 2 3\r\n", ""},
      {"\xD0\xA0\xD0\xB5\xD0\xBF\xD0\xB5\xD1\x80 1 2 3\r\n", ""},  // UTF-8 without a mark
      {"\xD0\xE5\xEF\xE5\xF0 1 2 3\r\n", ""},                      // Windows-1251
      {"\xEF\xBB\xBF 1\r\n", "UTF-8 с BOM"},
      {"\xFF\xFE 1\0"s, "UTF-16 LE"},
      {"\xFE\xFF\0 1"s, "UTF-16 BE"},
      {"\xFF\xFE\0\0 \0\0\0"s, "UTF-32 LE"},
      {"\0\0\xFE\xFF\0\0\0 "s, "UTF-32 BE"},
      {"H\0e\0l\0\x20\x04\r\0"s, "UTF-16 LE"},  // no mark: "Hel" and a Cyrillic letter
      {"\0H\0e\0l\x04\x20\0\r"s, "UTF-16 BE"},
      {"H\0\0\0e\0\0\0"s, "UTF-32 LE"},
      {"\0\0\0H\0\0\0e"s, "UTF-32 BE"},
      {"     2\r\nA\0B 1 2 3\r\nC 1 2 3\r\n"s, "двоичный файл (в нем есть нулевые байты)"},  // a stray NUL
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(user_files::lookalikeEncoding(c.bytes), c.encoding);
  }
}

TEST(UserFiles, ARefusedFileIsNamedWithItsEncoding) {
  test::TempWorkDir dir;
  test::spit("cat.txt", "\xFF\xFE 1\0"s);
  try {
    user_files::read("cat.txt");
    FAIL() << "read";
  } catch (const ReadError& e) {
    EXPECT_STREQ(e.what(),
                 "Файл \"cat.txt\" не прочитан: похоже на UTF-16 LE; сохраните файл в кодировке Windows-1251 или "
                 "UTF-8. Файл не изменен.");
  }
  test::spit("plain.txt", "     1\r\n");
  EXPECT_EQ(user_files::read("plain.txt"), "     1\r\n");
}

}  // namespace
}  // namespace tessarel
