// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/catalog.h"

#include "base/messages.h"
#include "formats/fields.h"
#include "formats/words.h"

namespace tessarel::catalog {

namespace {

// Bytes of a normalised and of a wide row, to size the lines of a pass.
constexpr std::size_t kRowBytes = 39;
constexpr std::size_t kWideRowBytes = 46;

Row& appendNormalised(Row& row, const NamedPoint& p) {
  return row.name(p.name).number(p.point.x, 11, 3).number(p.point.y, 12, 3).number(p.point.h, 8, 3);
}

Row& appendWide(Row& row, const NamedPoint& p) {
  return row.name(p.name).number(p.point.x, 14, 3).number(p.point.y, 14, 3).number(p.point.h, 10, 3);
}

// Reads one reversed row, its name whole (see readRow).
NamedPoint readWholeRow(const SourceLine& reversedRow, const UserFile& file) {
  // With fewer than three words the numbers would be taken from the next row.
  if (wordCount(reversedRow.text) < 3) throw file.wrongLine(reversedRow.number, msg::kExpectCatalogRow);
  TextReader reader = file.reader(reversedRow);
  NamedPoint point;
  point.point.h = reader.number();
  point.point.y = reader.number();
  point.point.x = reader.number();
  // The name's words are reversed back, so "Rp 12" stays "Rp 12".
  point.name = ReverseWords(reader.restOfLine());
  return point;
}

// A whole name cut to its field; a cut that ends on a blank leaves no blank
// at the end of the name.
std::string cutName(std::string_view whole) { return trim(firstBytes(whole, kNameWidth)); }

}  // namespace

std::string headerLine(std::size_t count) { return "     " + std::to_string(count); }

std::string normalisedRow(const NamedPoint& p) {
  Row row;
  appendNormalised(row, p);
  return std::move(row).str();
}

std::string wideRow(const NamedPoint& p) {
  Row row;
  appendWide(row, p);
  return std::move(row).str();
}

Reversed reversalPass(const LineBlock& lines) {
  Reversed reversed;
  reversed.header = "     " + (lines.empty() ? std::string() : std::string(lines.front()));
  reversed.rows.reserve(lines.size(), lines.bytes());
  std::string words;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (isBlankLine(lines[i])) continue;
    reverseWordsInto(lines[i], words);
    reversed.rows.push_back(words, i + 1);
  }
  return reversed;
}

files::Lines textsOf(const Reversed& reversed) {
  files::Lines lines{reversed.header};
  for (std::string_view row : reversed.rows.texts()) lines.emplace_back(row);
  return lines;
}

void save(const std::string& name, const Reversed& reversed) {
  const LineBlock& rows = reversed.rows.texts();
  files::saveLines(name, rows.size() + 1,
                   [&](std::size_t i) { return i == 0 ? std::string_view(reversed.header) : rows[i - 1]; });
}

MadeLines namesOf(const Reversed& reversed, const UserFile& file) {
  MadeLines names;
  for (const SourceLine row : reversed.rows) {
    if (wordCount(row.text) < 3) continue;
    TextReader reader = file.reader(row);
    try {
      for (int i = 0; i < 3; ++i) reader.number();
    } catch (const ReadError&) {
      continue;
    }
    names.push_back(trimView(ReverseWords(reader.restOfLine())), row.number);
  }
  return names;
}

NamedPoint readRow(const SourceLine& reversedRow, const UserFile& file) {
  NamedPoint point = readWholeRow(reversedRow, file);
  point.name = cutName(point.name);
  return point;
}

void rewritePass(const Reversed& reversed, const UserFile& file, LineBlock& out, MadeLines* names) {
  out.reserve(reversed.rows.size() + 1 + kCountLinesRoom,
              (reversed.rows.size() + 1) * kRowBytes + kCountBytesRoom);
  if (names) names->reserve(reversed.rows.size(), reversed.rows.size() * kNameWidth);
  out.push_back(headerLine(reversed.rows.size()));
  Row row;
  for (const SourceLine line : reversed.rows) {
    NamedPoint point = readWholeRow(line, file);
    if (names) names->push_back(point.name, line.number);
    point.name = cutName(point.name);
    out.push_back(appendNormalised(row.clear(), point).view());
  }
}

std::size_t filterPass(const Reversed& reversed, const UserFile& file, std::string_view name, LineBlock& out) {
  out.reserve(reversed.rows.size() + 1 + kCountLinesRoom,
              (reversed.rows.size() + 1) * kWideRowBytes + kCountBytesRoom);
  out.push_back(headerLine(reversed.rows.size()));
  std::size_t removed = 0;
  Row row;
  for (const SourceLine line : reversed.rows) {
    const NamedPoint point = readRow(line, file);
    if (point.name == name)
      ++removed;
    else
      out.push_back(appendWide(row.clear(), point).view());
  }
  return removed;
}

void checkRows(const UserFile& file) {
  LineBlock ignored;
  rewritePass(reversalPass(file.lines()), file, ignored);
}

}  // namespace tessarel::catalog
