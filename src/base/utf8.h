// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The one UTF-8 decoder of the program, used by the code-page converter, the
// message quoting, the name check and the window's panes and controls.
//
// The rule: a character is a well-formed UTF-8 sequence of 1 to 4 bytes (no
// overlong form, no surrogate, nothing above U+10FFFF). A byte that does not
// begin one (a lone continuation byte, a lead byte whose sequence is cut
// short or malformed, C0, C1, F5..FF) is one invalid character of one byte:
// shown as U+FFFD, written as '?' in a code page, never decoded as a NUL or
// as some other character.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarel::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t character;  // the code point, or kReplacement when !valid
  std::size_t length;  // bytes taken: 1 to 4, and 1 when !valid
  bool valid;
};

// The character that starts at byte `at` of `bytes`; `at` < bytes.size().
Decoded decodeAt(std::string_view bytes, std::size_t at);

// True when every byte of `bytes` belongs to a well-formed character.
bool isValid(std::string_view bytes);

// Appends the UTF-8 form of the code point `c` (at most U+10FFFF, not a
// surrogate) to `out`.
void append(std::string& out, char32_t c);

}  // namespace tessarel::utf8
