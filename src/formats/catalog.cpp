// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/catalog.h"

#include "app/messages.h"
#include "formats/fields.h"
#include "formats/words.h"

namespace tessarel::catalog {

std::string headerLine(std::size_t count) { return "     " + std::to_string(count); }

std::string normalisedRow(const NamedPoint& p) {
  return Row().name(p.name).number(p.point.x, 11, 3).number(p.point.y, 12, 3).number(p.point.h, 8, 3).str();
}

std::string wideRow(const NamedPoint& p) {
  return Row().name(p.name).number(p.point.x, 14, 3).number(p.point.y, 14, 3).number(p.point.h, 10, 3).str();
}

Reversed reversalPass(const files::Lines& lines) {
  Reversed reversed;
  reversed.header = "     " + (lines.empty() ? std::string() : lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (isBlankLine(lines[i])) continue;
    reversed.rows.push_back({ReverseWords(lines[i]), i + 1});
  }
  return reversed;
}

files::Lines textsOf(const Reversed& reversed) {
  files::Lines lines{reversed.header};
  for (const auto& row : reversed.rows) lines.push_back(row.text);
  return lines;
}

SourceLines namesOf(const Reversed& reversed, const UserFile& file) {
  SourceLines names;
  for (const auto& row : reversed.rows) {
    if (wordCount(row.text) < 3) continue;
    TextReader reader = file.reader(row);
    try {
      for (int i = 0; i < 3; ++i) reader.number();
    } catch (const ReadError&) {
      continue;
    }
    names.push_back({trim(ReverseWords(reader.restOfLine())), row.number});
  }
  return names;
}

NamedPoint readRow(const SourceLine& reversedRow, const UserFile& file) {
  // With fewer than three words the numbers would be taken from the next row.
  if (wordCount(reversedRow.text) < 3) throw file.wrongLine(reversedRow.number, msg::kExpectCatalogRow);
  TextReader reader = file.reader(reversedRow);
  NamedPoint point;
  point.point.h = reader.number();
  point.point.y = reader.number();
  point.point.x = reader.number();
  // The name's words are reversed back, so "Rp 12" stays "Rp 12"; a cut that
  // ends on a blank leaves no blank at the end of the name.
  point.name = trim(firstBytes(ReverseWords(reader.restOfLine()), kNameWidth));
  return point;
}

void rewritePass(const Reversed& reversed, const UserFile& file, files::Lines& out) {
  out.push_back(headerLine(reversed.rows.size()));
  for (const auto& row : reversed.rows) out.push_back(normalisedRow(readRow(row, file)));
}

std::size_t filterPass(const Reversed& reversed, const UserFile& file, std::string_view name, files::Lines& out) {
  out.push_back(headerLine(reversed.rows.size()));
  std::size_t removed = 0;
  for (const auto& row : reversed.rows) {
    const NamedPoint point = readRow(row, file);
    if (point.name == name)
      ++removed;
    else
      out.push_back(wideRow(point));
  }
  return removed;
}

void checkRows(const UserFile& file) {
  files::Lines ignored;
  rewritePass(reversalPass(file.lines()), file, ignored);
}

}  // namespace tessarel::catalog
