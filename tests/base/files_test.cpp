// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The file layer: line ends, byte-exact round trips, errors that name the
// file, copies that keep the time, working names that ignore letter case.

#include "base/files.h"
#include "base/line_block.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using test::slurp;
using test::spit;

// The text of the FileError an action raises, or "no error".
template <typename Action>
std::string textOf(Action&& action) {
  try {
    action();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no error";
}

TEST(Lines, EveryLineEndEndsALine) {
  const struct {
    const char* bytes;
    files::Lines lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},  // blank line kept, last line without a break counts
      {"a\n\rb", {"a", "", "b"}},      // LF then CR are two line ends
      {"", {}},
      {"\r\n", {""}},
      {"  \t ", {"  \t "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(files::splitLines(c.bytes), c.lines);
    const LineBlock block = LineBlock::fromBytes(c.bytes);  // the panes' reader splits the same way
    EXPECT_EQ(block, c.lines);
    EXPECT_EQ(block, LineBlock(c.lines));
  }
}

// The block reader moves eight bytes at a time where no line end is among
// them: texts of every length, line ends at every place in a word and
// bytes next to CR and LF in value, against the plain splitter.
TEST(Lines, ABlockSplitsAsThePlainSplitterDoes) {
  std::mt19937_64 random(1251);
  const char alphabet[] = {'a', '\r', '\n', '\t', ' ', '\x0b', '\x0c', '\x0e', '\x8d', '\x8a'};
  for (int n = 0; n < 20000; ++n) {
    std::string bytes(random() % 40, 'x');
    const unsigned ends = static_cast<unsigned>(random() % 4);  // how often a byte is a line end
    for (char& c : bytes) c = random() % 8 < ends ? alphabet[1 + random() % 2] : alphabet[random() % std::size(alphabet)];
    ASSERT_EQ(LineBlock::fromBytes(bytes), files::splitLines(bytes)) << ::testing::PrintToString(bytes);
  }
}

// A file written line by line replaces its target only when committed: a
// write dropped half way, or a streamed save whose maker throws, leaves the
// target and no temporary file behind.
TEST(Lines, AStreamedFileReplacesItsTargetOnlyWhenCommitted) {
  test::TempWorkDir dir;
  spit("t.txt", "old\r\n");
  const auto leftovers = [] {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      n += entry.path().filename().string().starts_with(files::kTemporaryPrefix);
    return n;
  };
  {
    files::StreamedFile file("t.txt");
    file.add("new");
  }
  EXPECT_EQ(slurp("t.txt"), "old\r\n");
  EXPECT_THROW(files::saveStreamed("t.txt",
                                   [](files::LineSink& out) {
                                     out.add("new");
                                     throw std::runtime_error("stopped");
                                   }),
               std::runtime_error);
  EXPECT_EQ(slurp("t.txt"), "old\r\n");
  EXPECT_EQ(leftovers(), 0u);
  files::saveStreamed("t.txt", [](files::LineSink& out) {
    out.add("a");
    out.add("");
    out.add(std::string(300000, 'b'));  // longer than the write buffer
  });
  EXPECT_EQ(slurp("t.txt"), "a\r\n\r\n" + std::string(300000, 'b') + "\r\n");
  EXPECT_EQ(leftovers(), 0u);
}

TEST(Lines, LoadThenSaveKeepsEveryByte) {
  test::TempWorkDir dir;
  const std::string bytes = std::string("caf\xc3\xa9 \xff\xfe\x01 x\t\r\n\r\n\x98\xc0\r\n", 20);
  spit("in.txt", bytes);
  files::saveLines("out.txt", files::loadLines("in.txt"));
  EXPECT_EQ(slurp("out.txt"), bytes);
}

TEST(Files, ErrorsNameTheFile) {
  test::TempWorkDir dir;
  std::filesystem::create_directory("folder");
  EXPECT_EQ(textOf([] { files::loadLines("missing.txt"); }),
            "Не удалось открыть файл \"missing.txt\": файл или папка не найдены");
  EXPECT_EQ(textOf([] { files::loadLines("folder"); }),
            "Не удалось открыть файл \"folder\": это папка, а не файл");
  EXPECT_EQ(textOf([] { files::saveLines("folder", {"x"}); }),
            "Не удалось создать файл \"folder\": это папка, а не файл");
  EXPECT_EQ(textOf([] { files::saveLines("no/such/dir/x.txt", {"x"}); }),
            "Не удалось создать файл \"no/such/dir/x.txt\": файл или папка не найдены");
  EXPECT_EQ(textOf([] { files::remove("missing.txt"); }),
            "Не удалось удалить файл \"missing.txt\": файл или папка не найдены");
  EXPECT_EQ(textOf([] { files::copy("missing.txt", "x"); }),
            "Не удалось открыть файл \"missing.txt\": файл или папка не найдены");
  EXPECT_FALSE(files::isRegularFile("folder"));
  EXPECT_FALSE(files::isRegularFile("missing.txt"));
  EXPECT_FALSE(files::isRegularFile(""));
}

TEST(Files, AWriteReplacesTheWholeFileAndKeepsItsMode) {
  test::TempWorkDir dir;
  spit("user.txt", "old contents that are longer\r\n");
  ::chmod("user.txt", 0640);
  files::saveLines("user.txt", {"new"});
  EXPECT_EQ(slurp("user.txt"), "new\r\n");
  struct stat st;
  ASSERT_EQ(::stat("user.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // No temporary file is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 1);
  // A link is followed: the linked file is updated, the link stays a link.
  std::filesystem::create_symlink("user.txt", "link.txt");
  files::saveLines("link.txt", {"through the link"});
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_EQ(slurp("user.txt"), "through the link\r\n");
}

// The working copies are written several times over by one command: a write
// that would change nothing leaves the file as it is (the same file, not a
// new one renamed over it); any difference, even in the last byte, replaces it.
TEST(Files, AWriteThatChangesNothingLeavesTheFileAsItIs) {
  test::TempWorkDir dir;
  const auto inode = [](const char* name) {
    struct stat st;
    return ::stat(name, &st) == 0 ? st.st_ino : ino_t{0};
  };
  files::saveLines("w.txt", {"one", "two"});
  const ino_t first = inode("w.txt");
  files::saveLines("w.txt", {"one", "two"});
  files::saveBlock("w.txt", LineBlock{"one", "two"});
  files::writeAll("w.txt", "one\r\ntwo\r\n");
  files::saveLines("w.txt", 2, [](std::size_t i) { return i == 0 ? std::string_view("one") : "two"; });
  EXPECT_EQ(inode("w.txt"), first);
  // The same size with the last line changed, longer, shorter, empty.
  for (const std::string bytes : {"one\r\ntwx\r\n", "one\r\ntwx\r\n\r\n", "one\r\n", ""}) {
    SCOPED_TRACE(bytes);
    const ino_t before = inode("w.txt");
    files::writeAll("w.txt", bytes);
    EXPECT_EQ(slurp("w.txt"), bytes);
    EXPECT_NE(inode("w.txt"), before);
  }
  // Through a link: the linked file is compared, and stays when it holds the bytes.
  std::filesystem::create_symlink("w.txt", "link.txt");
  const ino_t linked = inode("w.txt");
  files::writeAll("link.txt", "");
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_EQ(inode("w.txt"), linked);
}

TEST(Files, CopyKeepsTheModificationTimeOnlyWhenAsked) {
  test::TempWorkDir dir;
  spit("a", "bytes\r\n");
  struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, "a", old, 0), 0);
  files::copy("a", "kept", true);
  files::copy("a", "fresh");
  struct stat kept, fresh;
  ::stat("kept", &kept);
  ::stat("fresh", &fresh);
  EXPECT_EQ(kept.st_mtim.tv_sec, 1000000000);
  EXPECT_NE(fresh.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(slurp("kept"), "bytes\r\n");
}

// A pipe would block the program, a device never end or be replaced by a
// regular file: both are refused before they are opened, and stay as they were.
TEST(Files, OnlyRegularFilesAreReadOrWritten) {
  test::TempWorkDir dir;
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  ASSERT_EQ(::symlink("loop", "loop"), 0);
  EXPECT_EQ(textOf([] { files::readAll("pipe"); }),
            "Не удалось открыть файл \"pipe\": это не обычный файл (устройство, канал или сокет)");
  EXPECT_EQ(textOf([] { files::saveLines("pipe", {"x"}); }),
            "Не удалось создать файл \"pipe\": это не обычный файл (устройство, канал или сокет)");
  EXPECT_EQ(textOf([] { files::appendLines("pipe", {"x"}); }),
            "Не удалось открыть файл \"pipe\": это не обычный файл (устройство, канал или сокет)");
  EXPECT_EQ(textOf([] { files::readAll("loop"); }),
            "Не удалось открыть файл \"loop\": символические ссылки ведут по кругу");
  EXPECT_EQ(textOf([] { files::saveLines("loop", {"x"}); }),
            "Не удалось создать файл \"loop\": символические ссылки ведут по кругу");
  struct stat st;
  ASSERT_EQ(::stat("pipe", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(Files, FolderPartAndWorkingNames) {
  EXPECT_EQ(files::folderOf("/home/u/jobs/ObCat.txt"), "/home/u/jobs/");
  EXPECT_EQ(files::folderOf("ObCat.txt"), "");
  EXPECT_EQ(files::folderOf("/ObCat.txt"), "/");
  test::TempWorkDir dir;
  EXPECT_EQ(files::workingName("oluz"), "oluz");  // none yet: the name itself
  spit("Oluz", "1");
  EXPECT_EQ(files::workingName("oluz"), "Oluz");
  EXPECT_EQ(files::workingName("OLUZ"), "Oluz");
  EXPECT_EQ(files::workingName("Oluz"), "Oluz");
  EXPECT_EQ(files::workingName("oluz2"), "oluz2");
}

}  // namespace
}  // namespace tessarel
