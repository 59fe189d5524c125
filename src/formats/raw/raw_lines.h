// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The lines of a raw file, visited one by one over its bytes without a copy:
// a raw file may be tens of megabytes, and a reader keeps only its records.
// CR LF, LF and CR end a line; a last line without an end counts; an empty
// text has no lines (as files::splitLines counts them).

#include <cstddef>
#include <string_view>

namespace tessarel::raw {

// How much of the start of a file a detector looks at.
inline constexpr std::size_t kDetectBytes = 64 * 1024;

// Calls visit(line, number) for each line, numbered from 1, until it
// returns false. Returns how many lines were visited.
template <typename Visit>
std::size_t forEachLine(std::string_view bytes, Visit&& visit) {
  std::size_t number = 0, start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    ++number;
    if (!visit(bytes.substr(start, end - start), number)) return number;
    if (end == bytes.size()) break;
    start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
  }
  return number;
}

}  // namespace tessarel::raw
