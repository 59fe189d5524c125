// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The reasons of GDAL and PROJ as the user reads them: the common ones in
// Russian, any other one quoted in brackets, bounded and with its control
// bytes shown.

#include "exchange/library_reasons.h"

#include <cpl_error.h>
#include <gtest/gtest.h>

namespace tessarel::exchange {
namespace {

TEST(LibraryReasons, CommonReasonsInRussianOthersQuoted) {
  const struct {
    int number;
    std::string text;
    std::string reason;
  } cases[] = {
      {CPLE_AppDefined, "crs not found", "система координат неизвестна"},
      {CPLE_AppDefined, "PROJ: proj_create: unrecognized format / unknown name", "система координат неизвестна"},
      {CPLE_AppDefined, "Cannot import /etc/passwd due to ALLOW_FILE_ACCESS=NO", "нет доступа к файлу"},
      {CPLE_OpenFailed, "Permission denied", "нет доступа к файлу"},
      {CPLE_NoWriteAccess, "cannot write", "нет доступа к файлу"},
      {CPLE_AppDefined, "sqlite3_exec(COMMIT) failed: database or disk is full", "на диске нет места"},
      {CPLE_FileIO, "Write error: No space left on device", "на диске нет места"},
      {CPLE_IllegalArg, "bad value for zone", "недопустимый параметр"},
      {CPLE_AppDefined, "Invalid value for +k_0", "недопустимый параметр"},
      {CPLE_AppDefined, "Feature write failed", "ошибка библиотеки (Feature write failed)"},
      {CPLE_AppDefined, "bell\a and escape\x1B", "ошибка библиотеки (bell\\x07 and escape\\x1B)"},
  };
  for (const auto& c : cases) EXPECT_EQ(libraryReason(c.number, c.text), c.reason) << c.text;
}

TEST(LibraryReasons, LongReasonBounded) {
  const std::string reason = libraryReason(CPLE_AppDefined, "x" + std::string(100000, 'y'));
  EXPECT_LT(reason.size(), 200u);
  EXPECT_TRUE(reason.starts_with("ошибка библиотеки (xyyy"));
}

}  // namespace
}  // namespace tessarel::exchange
