// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Which names are working files: the same file, or the name of one (letter
// case ignored) in the working directory; never a file elsewhere.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/errors.h"
#include "base/working_files.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

TEST(WorkingFiles, AUserFileMustNotBeOne) {
  test::TempWorkDir dir;
  std::filesystem::create_directory("job");
  test::spit("job/ob.cat", "1");
  test::spit("Taheo", "1");
  ASSERT_EQ(::link("Taheo", "job/PluzLeica.txt"), 0);
  const struct {
    const char* name;
    bool working;
  } cases[] = {
      {"ob.cat", true},  // the name, even before the file exists
      {"OLUZ_LEICA405.LST", true},
      {"./taheo", true},
      {"job/../Obv.txt", true},
      {"job/PluzLeica.txt", true},  // another name of the working file Taheo
      {"job/ob.cat", false},        // a working name in another folder
      {"ObCat.txt", false},
      {"ob.cat.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(working::isWorkingFile(c.name), c.working);
  }
  EXPECT_THROW(working::refuseAsUserFile("Oluz"), CommandError);
  EXPECT_NO_THROW(working::refuseAsUserFile("job/ob.cat"));
}

}  // namespace
}  // namespace tessarel
