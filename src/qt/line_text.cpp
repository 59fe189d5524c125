// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/line_text.h"

#include <cstring>

#include "base/utf8.h"

namespace tessarel::qt {
namespace {

using utf8::decodeAt;
using utf8::Decoded;

std::size_t nextTabStop(std::size_t cell) { return (cell / kTabCells + 1) * kTabCells; }

// Calls `cell(character)` for every cell of the line, tab fills included.
template <typename Cell>
void forEachCell(std::string_view bytes, Cell cell) {
  std::size_t cells = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const Decoded d = decodeAt(bytes, at);
    at += d.length;
    cell(d.character);
    ++cells;
    if (d.character == U'\t') {
      for (const std::size_t stop = nextTabStop(cells - 1); cells < stop; ++cells) cell(kTabFill);
    }
  }
}

// True when every byte is ASCII and none is a tab: then a byte is a cell.
bool oneCellPerByte(std::string_view bytes) {
  unsigned char any = 0;
  for (const char byte : bytes) any |= static_cast<unsigned char>(byte);
  return (any & 0x80) == 0 && std::memchr(bytes.data(), '\t', bytes.size()) == nullptr;
}

void appendCharacter(QString& text, char32_t c) {
  if (QChar::requiresSurrogates(c)) {
    text += QChar(QChar::highSurrogate(c));
    text += QChar(QChar::lowSurrogate(c));
  } else {
    text += QChar(static_cast<char16_t>(c));
  }
}

}  // namespace

std::u32string cellsOf(std::string_view bytes) {
  std::u32string cells;
  cells.reserve(bytes.size());
  forEachCell(bytes, [&](char32_t c) { cells.push_back(c); });
  return cells;
}

std::size_t cellCount(std::string_view bytes) {
  if (oneCellPerByte(bytes)) return bytes.size();
  // The steps of forEachCell, counted without producing the characters.
  std::size_t cells = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) {
      cells = byte == '\t' ? nextTabStop(cells) : cells + 1;
      ++at;
    } else {
      at += decodeAt(bytes, at).length;
      ++cells;
    }
  }
  return cells;
}

QString copiedText(std::u32string_view cells) {
  QString text;
  text.reserve(static_cast<qsizetype>(cells.size()));
  for (const char32_t c : cells)
    if (c != kTabFill) appendCharacter(text, c);
  return text;
}

QString drawnText(std::u32string_view cells) {
  QString text;
  text.reserve(static_cast<qsizetype>(cells.size()));
  for (const char32_t c : cells) appendCharacter(text, c == U'\t' || c == kTabFill ? U' ' : c);
  return text;
}

}  // namespace tessarel::qt
