// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/utf8.h"

namespace tessarel::utf8 {
namespace {

bool byteIn(std::string_view bytes, std::size_t at, unsigned char low, unsigned char high) {
  if (at >= bytes.size()) return false;
  const auto byte = static_cast<unsigned char>(bytes[at]);
  return byte >= low && byte <= high;
}

}  // namespace

Decoded decodeAt(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  const auto bits = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[at + k]) & 0x3F);
  };
  if (lead < 0x80) return {lead, 1, true};
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (byteIn(bytes, at + 1, 0x80, 0xBF)) return {(char32_t(lead & 0x1F) << 6) | bits(1), 2, true};
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0 a second byte below A0 is an overlong form; after ED one above
    // 9F a surrogate.
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    if (byteIn(bytes, at + 1, low, high) && byteIn(bytes, at + 2, 0x80, 0xBF))
      return {(char32_t(lead & 0x0F) << 12) | (bits(1) << 6) | bits(2), 3, true};
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    // After F0 a second byte below 90 is an overlong form; after F4 one above
    // 8F lies beyond U+10FFFF.
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    if (byteIn(bytes, at + 1, low, high) && byteIn(bytes, at + 2, 0x80, 0xBF) && byteIn(bytes, at + 3, 0x80, 0xBF))
      return {(char32_t(lead & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3), 4, true};
  }
  return {kReplacement, 1, false};
}

bool isValid(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const Decoded d = decodeAt(bytes, at);
    if (!d.valid) return false;
    at += d.length;
  }
  return true;
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace tessarel::utf8
