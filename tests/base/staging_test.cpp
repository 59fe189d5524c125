// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Staging names: which names are the program's, that a long target's name
// still gets one, that a set is swapped as a whole or put back, and that
// only unlocked leftovers of the same target are removed.

#include "base/staging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using test::exists;
using test::slurp;
using test::spit;

TEST(Staging, NamesOfTheProgramAndOfOneTarget) {
  struct Case {
    const char* name;
    bool staging;  // a staging name of some target
    bool ofR;      // one made for the target "r.dxf"
  };
  for (const Case& c : {Case{".tessarel-r-abcdef.dxf", true, true}, Case{".tessarel-r-abcdef", true, true},
                        Case{".tessarel-r_control-abcdef.shp", true, false},
                        Case{".tessarel-my-plan-qwerty.pdf", true, false}, Case{".tessarel-r-abcdeF.dxf", false, false},
                        Case{".tessarel-r-abcde.dxf", false, false}, Case{".tessarel-aB3xYz", false, false},
                        Case{".tessarel-notes.txt", false, false}, Case{"tessarel-r-abcdef.dxf", false, false},
                        Case{".tessarel.lock", false, false}, Case{"r.dxf", false, false}}) {
    EXPECT_EQ(staging::isStagingName(c.name), c.staging) << c.name;
    EXPECT_EQ(staging::isStagingNameOf(c.name, "r.dxf"), c.ofR) << c.name;
  }
}

TEST(Staging, ALongNameThatFitsGetsAStagingNameThatFits) {
  test::TempWorkDir dir;
  const std::string target = std::string(246, 'p') + ".pdf";  // 250 bytes
  const std::string staged = staging::stagingPathFor(target, ".pdf");
  const std::string name = staged.substr(staged.rfind('/') + 1);
  EXPECT_LE(name.size(), staging::kLongestName);
  EXPECT_TRUE(staging::isStagingNameOf(name, target)) << name;
  spit(staged, "x");
  EXPECT_TRUE(exists(staged));
}

TEST(Staging, ASetIsSwappedAsAWhole) {
  test::TempWorkDir dir;
  spit("r_a.shp", "old a");
  spit("r_b.shp", "old b");
  ::mkdir(".tessarel-r-aaaaaa", 0700);
  spit(".tessarel-r-aaaaaa/a", "new a");
  spit(".tessarel-r-aaaaaa/c", "new c");
  staging::swapSet(".tessarel-r-aaaaaa", {{".tessarel-r-aaaaaa/a", "r_a.shp"},
                                          {".tessarel-r-aaaaaa/c", "r_c.shp"},
                                          {"", "r_b.shp"}});
  EXPECT_EQ(slurp("r_a.shp"), "new a");
  EXPECT_EQ(slurp("r_c.shp"), "new c");
  EXPECT_FALSE(exists("r_b.shp"));
}

TEST(Staging, AFailedRenamePutsBackWhatWasSwapped) {
  test::TempWorkDir dir;
  spit("r_a.shp", "old a");
  spit("r_b.shp", "old b");
  ::mkdir(".tessarel-r-bbbbbb", 0700);  // the last target's folder does not exist
  for (const char* name : {"a", "b", "c", "d"}) spit(std::string(".tessarel-r-bbbbbb/") + name, name);
  EXPECT_THROW(staging::swapSet(".tessarel-r-bbbbbb", {{".tessarel-r-bbbbbb/a", "r_a.shp"},
                                                       {".tessarel-r-bbbbbb/b", "r_b.shp"},
                                                       {".tessarel-r-bbbbbb/c", "r_c.shp"},
                                                       {".tessarel-r-bbbbbb/d", "gone/r_d.shp"}}),
               FileError);
  EXPECT_EQ(slurp("r_a.shp"), "old a");
  EXPECT_EQ(slurp("r_b.shp"), "old b");
  EXPECT_FALSE(exists("r_c.shp"));
  EXPECT_FALSE(exists(".tessarel-r-bbbbbb/swap"));  // no journal: nothing to put back later
}

TEST(Staging, OnlyUnlockedLeftoversOfTheTargetGo) {
  test::TempWorkDir dir;
  for (const char* name : {".tessarel-r-cccccc.dxf", ".tessarel-r-dddddd.dxf", ".tessarel-q-eeeeee.dxf",
                           ".tessarel-notes.txt", "r.dxf"})
    spit(name, "x");
  staging::StagingLock inUse;
  ASSERT_TRUE(inUse.take(".tessarel-r-dddddd.dxf"));
  staging::removeLeftoversOf("r.dxf");
  EXPECT_FALSE(exists(".tessarel-r-cccccc.dxf"));
  for (const char* name : {".tessarel-r-dddddd.dxf", ".tessarel-q-eeeeee.dxf", ".tessarel-notes.txt", "r.dxf"})
    EXPECT_TRUE(exists(name)) << name;
  staging::removeLeftoversIn(".");
  EXPECT_FALSE(exists(".tessarel-q-eeeeee.dxf"));
  EXPECT_TRUE(exists(".tessarel-r-dddddd.dxf"));
  EXPECT_TRUE(exists(".tessarel-notes.txt"));
}

}  // namespace
}  // namespace tessarel
