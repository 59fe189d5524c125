// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/cp1251.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "base/byte_groups.h"
#include "base/utf8.h"

namespace tessarel::cp1251 {
namespace {

// Code points of the bytes 0x80..0xBF; 0 marks the undefined byte 0x98.
// Bytes 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

constexpr char32_t codePointOf(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHigh[byte - 0x80];
}

// How many bytes more than one each byte takes in UTF-8 (the undefined byte
// becomes one '?').
constexpr std::array<unsigned char, 256> kGrowth = [] {
  std::array<unsigned char, 256> growth{};
  for (int b = 0x80; b < 256; ++b) {
    const char32_t cp = codePointOf(static_cast<unsigned char>(b));
    growth[b] = cp == 0 ? 0 : cp < 0x800 ? 1 : 2;
  }
  return growth;
}();

// The UTF-8 form of each byte (the undefined byte becomes '?').
struct Utf8Form {
  char bytes[3];
  unsigned char length;
};
constexpr std::array<Utf8Form, 256> kForms = [] {
  std::array<Utf8Form, 256> forms{};
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = codePointOf(static_cast<unsigned char>(b));
    Utf8Form& f = forms[b];
    if (b >= 0x80 && cp == 0) {
      f = {{'?', 0, 0}, 1};
    } else if (cp < 0x80) {
      f = {{static_cast<char>(b), 0, 0}, 1};
    } else if (cp < 0x800) {
      f = {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
    } else {
      f = {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))},
           3};
    }
  }
  return forms;
}();

// True when one of the eight bytes at `p` is not ASCII.
bool hasHighByte(const unsigned char* p) {
  return bytes8::holdsHighByte(bytes8::load(p));
}

// The Windows-1251 byte of a code point, or -1.
int byteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(0xC0 + (cp - 0x0410));
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp && cp != 0) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

Encoded fromUtf8(std::string_view utf8) {
  Encoded out;
  out.bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const utf8::Decoded d = utf8::decodeAt(utf8, i);
    const int byte = d.valid ? byteOf(d.character) : -1;
    if (byte < 0) {
      out.bytes += '?';
      out.lossy = true;
    } else {
      out.bytes += static_cast<char>(byte);
    }
    i += d.length;
  }
  return out;
}

std::string toUtf8(std::string_view bytes) {
  // Measured first, so the text holds exactly its bytes: panes keep these
  // strings, and a string sized for the longest form would keep its spare
  // room for as long as the pane shows it.
  std::size_t size = 0;
  for (char c : bytes) {
    const char32_t cp = codePointOf(static_cast<unsigned char>(c));
    size += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;  // an unmapped byte (0) is one '?'
  }
  std::string out(size, '\0');
  char* p = out.data();
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      *p++ = c;
      continue;
    }
    const char32_t cp = codePointOf(byte);
    if (cp == 0) {
      *p++ = '?';
    } else if (cp < 0x800) {
      *p++ = static_cast<char>(0xC0 | (cp >> 6));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

void toUtf8InPlace(LineBlock& lines) {
  lines.loaded();
  std::string& text = lines.text_;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // Each line end moves right by what the letters before it add; eight
  // bytes of ASCII at a time are passed over at once.
  std::size_t grown = 0, begin = 0;
  for (std::size_t& end : lines.ends_) {
    std::size_t i = begin;
    while (i < end) {
      if (end - i >= 8 && !hasHighByte(bytes + i)) {
        i += 8;
        continue;
      }
      grown += kGrowth[bytes[i++]];
    }
    begin = end;
    end += grown;
  }
  if (grown == 0) return;
  // Then the bytes, from the back, so that none is overwritten before it is
  // read: eight bytes of ASCII at a time (loaded before they are stored, so
  // an overlap does no harm), letters in their UTF-8 forms. Where the output
  // meets the input, the bytes in front are already where they belong.
  const std::size_t size = text.size();
  text.resize(size + grown);
  char* data = text.data();
  std::size_t i = size, out = size + grown;
  while (out > i) {
    if (i >= 8 && !hasHighByte(reinterpret_cast<const unsigned char*>(data) + i - 8)) {
      std::uint64_t word;
      std::memcpy(&word, data + i - 8, sizeof word);
      std::memcpy(data + out - 8, &word, sizeof word);
      i -= 8;
      out -= 8;
      continue;
    }
    const Utf8Form& form = kForms[static_cast<unsigned char>(data[--i])];
    out -= form.length;
    data[out] = form.bytes[0];
    if (form.length > 1) data[out + 1] = form.bytes[1];
    if (form.length > 2) data[out + 2] = form.bytes[2];
  }
}

}  // namespace tessarel::cp1251
