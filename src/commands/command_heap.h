// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// How the heap is kept between the passes of a command and between
// commands (the Session sets it up and applies it after every command).
// Both assume the GNU C library's allocator (elsewhere, or under a
// sanitizer, they change nothing) and change where blocks lie, never what
// they hold.

#include <cstddef>

namespace tessarel {

// The passes of a command free large blocks (a file's bytes, the lines of a
// pass, an index) and the next pass asks for blocks of about the same size
// again. The C library would hand every block of more than 128 KiB back to
// the system when it is freed (and give back the top of the heap beyond
// 128 KiB), and the next block would then be made of fresh pages that the
// system zeroes one by one as they are first touched. Kept in the heap
// instead, a freed block is reused by the next pass; after a command
// releaseFreePagesOfALargeCommand() decides what goes back. A block of more
// than 64 MiB is still mapped on its own. Process-wide.
void reuseFreedBlocksWithinACommand();

// The free heap a command may leave to the next one.
inline constexpr std::size_t kFreeHeapKeptBetweenCommands = std::size_t{32} << 20;

// A command on a large job frees far more than it keeps (files read,
// indexes, the lines of a report on their way to the pane). Once the free
// heap is above kFreeHeapKeptBetweenCommands its pages go back to the
// system (malloc_trim), so an idle program holds little more than its panes;
// below that they are kept, and the next command (the resection after the
// survey) reuses them instead of having them zeroed again page by page.
// Returns whether the pages went back.
bool releaseFreePagesOfALargeCommand();

}  // namespace tessarel
