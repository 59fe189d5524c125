// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Words, blanks and trimming. A blank is any byte with code 0 to 32 (blank,
// tab, line ends and the other control characters); a word is a maximal run
// of bytes above 32.

#include <string>
#include <string_view>
#include <vector>

namespace tessarel {

inline bool isBlankByte(char c) { return static_cast<unsigned char>(c) <= 32; }

// The text without blank bytes at either end.
std::string_view trimView(std::string_view text);
inline std::string trim(std::string_view text) { return std::string(trimView(text)); }

// True when nothing is left of the line after trimming.
inline bool isBlankLine(std::string_view line) { return trimView(line).empty(); }

std::vector<std::string_view> splitWords(std::string_view line);

// The words of a line in reverse order, joined by single blanks; a line
// without words gives an empty text, a single word comes back unchanged.
// "HelenJKT   0  0  0   500.000" becomes "500.000 0 0 0 HelenJKT".
std::string ReverseWords(std::string_view line);
// The same written into `out`, replacing what it held and keeping its room:
// a pass over many lines reuses one buffer. `line` must not view `out`.
void reverseWordsInto(std::string_view line, std::string& out);

// The first `count` bytes of a text (all of it when shorter).
inline std::string_view firstBytes(std::string_view text, std::size_t count) { return text.substr(0, count); }

}  // namespace tessarel
