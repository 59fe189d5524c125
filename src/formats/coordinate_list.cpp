// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/coordinate_list.h"

#include "formats/fields.h"
#include "formats/numbers.h"

namespace tessarel {
namespace {

constexpr int kDecimals = 3;

double recorded(double value) { return asWritten(value, kDecimals); }

}  // namespace

std::string countLine(std::size_t count) { return Row().number(static_cast<double>(count), 10, 0).str(); }

std::string pointRecord(std::string_view nameField, const Point& point) {
  Row row;
  return std::move(pointRecord(row, nameField, point)).str();
}

Row& pointRecord(Row& row, std::string_view nameField, const Point& point) {
  return row.clear()
      .name(nameField)
      .number(point.x, 14, kDecimals)
      .number(point.y, 14, kDecimals)
      .number(point.h, 10, kDecimals);
}

Point asRecorded(const Point& point) { return {recorded(point.x), recorded(point.y), recorded(point.h)}; }

NamedPoint readPointRecord(TextReader& reader) {
  NamedPoint p;
  p.line = reader.lineNumber();
  p.name = reader.nameField();
  p.point.x = reader.number();
  p.point.y = reader.number();
  p.point.h = reader.number();
  reader.nextLine();
  return p;
}

std::vector<NamedPoint> readCoordinateList(const std::string& fileName) {
  TextReader reader = TextReader::open(fileName);
  reader.nextLine();  // the count line
  std::vector<NamedPoint> points;
  while (!reader.eof()) points.push_back(readPointRecord(reader));
  return points;
}

}  // namespace tessarel
