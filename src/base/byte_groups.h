// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Eight bytes at a time: the scans of whole files (line ends, words, ASCII
// runs) load eight bytes into one 64-bit word and test them together. Each
// of these says what it assumes; a test compares each scan that uses them
// with its plain byte-by-byte version on random input.

#include <cstdint>
#include <cstring>

namespace tessarel::bytes8 {

// A one in each byte, and the high bit of each byte.
inline constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLow7Bits = 0x7F7F7F7F7F7F7F7Full;

// The eight bytes at `p`, in memory order (lowest address in the lowest
// byte on this little-endian machine). No alignment is assumed.
inline std::uint64_t load(const void* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// True when one of the eight bytes equals `byte`. May report a byte after a
// true match wrongly, never a match where there is none: use it to skip
// groups without the byte, not to locate it.
inline bool holds(std::uint64_t word, unsigned char byte) {
  const std::uint64_t x = word ^ (kEachByte * byte);
  return ((x - kEachByte) & ~x & kHighBits) != 0;
}

// True when one of the eight bytes is not ASCII (has its high bit set).
inline bool holdsHighByte(std::uint64_t word) { return (word & kHighBits) != 0; }

}  // namespace tessarel::bytes8
