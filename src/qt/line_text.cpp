#include "qt/line_text.h"

#include <cstring>

namespace tessarel::qt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t character;
  std::size_t length;  // bytes taken
};

bool continuationAt(std::string_view bytes, std::size_t at, unsigned char low = 0x80, unsigned char high = 0xBF) {
  if (at >= bytes.size()) return false;
  const auto byte = static_cast<unsigned char>(bytes[at]);
  return byte >= low && byte <= high;
}

// The character that starts at `at`: a well-formed UTF-8 sequence (no
// overlong forms, no surrogates, nothing above U+10FFFF), or U+FFFD for the
// one byte that does not begin one.
Decoded decodeAt(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  auto bits = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[at + k]) & 0x3F);
  };
  if (lead < 0x80) return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (continuationAt(bytes, at + 1)) return {(char32_t(lead & 0x1F) << 6) | bits(1), 2};
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    if (continuationAt(bytes, at + 1, low, high) && continuationAt(bytes, at + 2))
      return {(char32_t(lead & 0x0F) << 12) | (bits(1) << 6) | bits(2), 3};
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    if (continuationAt(bytes, at + 1, low, high) && continuationAt(bytes, at + 2) && continuationAt(bytes, at + 3))
      return {(char32_t(lead & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3), 4};
  }
  return {kReplacement, 1};
}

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
