// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/line_list.h"

#include "formats/fields.h"
#include "map/linework/linework_messages.h"

namespace tessarel::linework {
namespace {

// Numbers with a point whatever the C locale (the window sets the user's).
std::string fixed3(double value) { return fixedText(value, 3); }

std::string pointRow(std::string_view name, const Point& p) {
  const std::string text =
      padLeft(fixed3(p.x), 14) + " " + padLeft(fixed3(p.y), 14) + " " + padLeft(fixed3(p.h), 10);
  std::string row = "    " + std::string(name);
  // Names of up to 10 characters keep the columns (a Cyrillic letter is two bytes).
  std::size_t shown = 0;
  for (char c : name) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (shown < 10) row.append(10 - shown, ' ');
  return row + text;
}

std::string kindText(CodeKind kind) {
  switch (kind) {
    case CodeKind::Point:
      return "точка";
    case CodeKind::Line:
      return "линия";
    case CodeKind::Contour:
      return "контур";
  }
  return {};
}

}  // namespace

std::vector<std::string> lineWorkList(const LineWork& work, std::string_view codesFile,
                                      std::string_view tableFile) {
  std::vector<std::string> out;
  out.push_back(std::string(msg::kLinesHeading));
  out.push_back("Файл кодов: " + std::string(codesFile));
  out.push_back("Таблица кодов: " + std::string(tableFile));
  out.push_back("Линий: " + std::to_string(work.lines.size()));
  std::size_t number = 0;
  for (const Line& line : work.lines) {
    out.emplace_back();
    std::string head = std::to_string(++number) + ". " + lineLabel(line) + "  " + kindText(line.kind) + "  слой " +
                       line.layer + "  " + (line.closed ? "замкнутая" : "открытая") + "  точек " +
                       std::to_string(line.vertices.size()) + "  длина " + fixed3(planLength(line)) + " м";
    if (line.closed) head += "  площадь " + fixed3(planArea(line)) + " м2";
    out.push_back(head);
    if (line.squaringResidualM)
      out.push_back("    прямоугольник по трем углам: наибольшее уклонение угла " +
                    fixed3(*line.squaringResidualM) + " м");
    for (const LineVertex& v : line.vertices) {
      std::string row = pointRow(v.computed ? "(4-й угол)" : v.name, v.position);
      if (v.bulge != 0) row += "  дуга, выпуклость " + fixedText(v.bulge, 6);
      out.push_back(row);
    }
  }
  if (!work.points.empty()) {
    out.emplace_back();
    out.push_back("Точки без линий: " + std::to_string(work.points.size()));
    for (const CodedPoint& p : work.points)
      out.push_back(pointRow(p.name, p.position) + "  " + p.code + "  слой " + p.layer);
  }
  out.emplace_back();
  out.push_back("Сообщения: " + std::to_string(work.notes.size()));
  for (const Note& n : work.notes) out.push_back("  " + msg::noteLine(n.file, n.line, n.text));
  return out;
}

}  // namespace tessarel::linework
