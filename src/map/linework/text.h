// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The text of the codes file and the code table: either encoding a user's
// file may have, words split at blanks, and codes compared without regard
// to letter case.

#include <string>
#include <string_view>
#include <vector>

namespace tessarel::linework {

// The bytes as UTF-8: kept when they are valid UTF-8, else read as
// Windows-1251 (the other encoding of the user's files).
std::string asUtf8(std::string_view bytes);

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> wordsOf(std::string_view line);

// UTF-8 text with Latin and Cyrillic letters made capitals (Ё too); other
// characters as they are.
std::string upperCase(std::string_view utf8Text);

// Characters (not bytes) of UTF-8 text.
std::size_t characterCount(std::string_view utf8Text);

// The text without blanks at either end.
std::string_view trimmed(std::string_view text);

}  // namespace tessarel::linework
