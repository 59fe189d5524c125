// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// How a message shows a text it quotes: a line of a user's file, a field's
// text, a file name. Whatever the text holds, the message stays one readable
// line of bounded length, and what follows the quote is never lost.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarel {

// At most this many characters of a quoted text are shown.
inline constexpr std::size_t kQuotedCharacters = 120;

enum class Cut {
  End,     // a line or a field: its start is shown, then "…"
  Middle,  // a file name: its start and its end (the name itself), "…" between
};

// The text as a message shows it, UTF-8:
//  - control characters as escapes: "\0", "\t", "\n", "\r", other bytes
//    below 0x20 and 0x7F as "\x1B"; the C1 controls U+0080..U+009F as
//    "\u0085";
//  - each byte that is not part of a valid UTF-8 sequence as "\xFF";
//  - more than kQuotedCharacters characters (an escape counts as the
//    characters it shows, and is never split) cut as `cut` says, with "…".
// Ordinary text comes back unchanged.
std::string quoted(std::string_view text, Cut cut = Cut::End);

}  // namespace tessarel
