// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The heap kept between the passes of a command and between commands,
// against the C library's own way: a freed large block is reused from the
// heap where the library would map every one anew, and after a command a
// large free heap goes back to the system while a small one stays for the
// next command.

#include "commands/command_heap.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace tessarel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A block of `bytes` from malloc, written so that it is not left out.
char* touchedBlock(std::size_t bytes) {
  auto* block = static_cast<char*>(std::malloc(bytes));
  std::memset(block, 1, bytes);
  asm volatile("" : : "r"(block) : "memory");
  return block;
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(CommandHeap, AFreedLargeBlockIsReusedFromTheHeap) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer has an allocator of its own";
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  // The C library's own way: a block of 1 MiB is mapped on its own, and
  // unmapped when freed.
  ::mallopt(M_MMAP_THRESHOLD, 128 << 10);
  const std::size_t mappedBefore = ::mallinfo2().hblkhd;
  char* plain = touchedBlock(kBlock);
  EXPECT_GE(::mallinfo2().hblkhd, mappedBefore + kBlock);
  std::free(plain);

  reuseFreedBlocksWithinACommand();
  char* first = touchedBlock(kBlock);
  EXPECT_EQ(::mallinfo2().hblkhd, mappedBefore);
  const auto firstAddress = reinterpret_cast<std::uintptr_t>(first);
  std::free(first);
  char* second = touchedBlock(kBlock);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second), firstAddress);
  std::free(second);
}

TEST(CommandHeap, ALargeFreeHeapGoesBackAfterACommandASmallOneStays) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer has an allocator of its own";
  reuseFreedBlocksWithinACommand();
  releaseFreePagesOfALargeCommand();
  if (::mallinfo2().fordblks > (std::size_t{8} << 20)) GTEST_SKIP() << "the heap holds much free already";
  // `bytes` in blocks of 64 KiB, touched, then freed; the resident bytes
  // before the free.
  const auto fillAndFree = [](std::size_t bytes) {
    constexpr std::size_t kBlock = std::size_t{64} << 10;
    std::vector<char*> blocks;
    for (std::size_t done = 0; done < bytes; done += kBlock) blocks.push_back(touchedBlock(kBlock));
    const std::size_t full = residentBytes();
    for (char* block : blocks) std::free(block);
    return full;
  };
  constexpr std::size_t kMiB = std::size_t{1} << 20;

  const std::size_t smallFull = fillAndFree(kFreeHeapKeptBetweenCommands / 4);
  EXPECT_FALSE(releaseFreePagesOfALargeCommand());
  EXPECT_GT(residentBytes() + 2 * kMiB, smallFull);

  const std::size_t largeFull = fillAndFree(kFreeHeapKeptBetweenCommands + 16 * kMiB);
  EXPECT_TRUE(releaseFreePagesOfALargeCommand());
  EXPECT_LT(residentBytes() + kFreeHeapKeptBetweenCommands, largeFull);
}

}  // namespace
}  // namespace tessarel
