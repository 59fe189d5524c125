// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/command_heap.h"

#include <malloc.h>

namespace tessarel {

void reuseFreedBlocksWithinACommand() {
  ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

bool releaseFreePagesOfALargeCommand() {
  // mallinfo2 counts the free heap of the GNU allocator; under a sanitizer
  // it counts little, and nothing is trimmed that the sanitizer holds.
  if (::mallinfo2().fordblks <= kFreeHeapKeptBetweenCommands) return false;
  ::malloc_trim(0);
  return true;
}

}  // namespace tessarel
