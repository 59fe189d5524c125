// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Conversion between the program's text form (UTF-8) and Windows-1251, the
// 8-bit code page of the statement files. Statement files are always written
// in Windows-1251, whatever the system's own code page, so that a Cyrillic
// character takes one byte and the columns line up.

#include <string>
#include <string_view>

#include "base/line_block.h"

namespace tessarel::cp1251 {

struct Encoded {
  std::string bytes;
  // True when some character has no Windows-1251 byte and was written as '?'.
  bool lossy = false;
};

// UTF-8 to Windows-1251. A character the code page lacks, and a byte that is
// not valid UTF-8 (app/utf8.h: an overlong form, a surrogate, a lone
// continuation byte), become one '?' each and mark the result lossy.
Encoded fromUtf8(std::string_view utf8);

// Windows-1251 to UTF-8. The one undefined byte (0x98) becomes '?'.
std::string toUtf8(std::string_view bytes);
// The same for every line of a block, in place: the block grows by what the
// letters need and nothing is copied when every byte is ASCII.
void toUtf8InPlace(LineBlock& lines);

}  // namespace tessarel::cp1251
