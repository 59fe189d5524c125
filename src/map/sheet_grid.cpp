// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/sheet_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tessarel::map {
namespace {

using Cell = std::pair<long long, long long>;  // row, column

struct Grid {
  SheetGround ground;
  PlanPoint corner;

  Cell cellOf(PlanPoint p) const {
    return {static_cast<long long>(std::floor((p.x - corner.x) / ground.north)),
            static_cast<long long>(std::floor((p.y - corner.y) / ground.east))};
  }
  PlanBounds extentOf(Cell c) const {
    PlanBounds b;
    b.include(corner.x + static_cast<double>(c.first) * ground.north,
              corner.y + static_cast<double>(c.second) * ground.east);
    b.include(corner.x + static_cast<double>(c.first + 1) * ground.north,
              corner.y + static_cast<double>(c.second + 1) * ground.east);
    return b;
  }
};

Grid gridOf(double scale, double widthMm, double heightMm, std::optional<PlanPoint> corner) {
  Grid grid{sheetGround(scale, widthMm, heightMm), corner.value_or(PlanPoint{})};
  return grid;
}

// Reading order: the northern row first, each row from west to east.
struct ReadingOrder {
  bool operator()(const Cell& a, const Cell& b) const {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  }
};

}  // namespace

SheetGround sheetGround(double scale, double widthMm, double heightMm) {
  return {widthMm * scale / 1000, heightMm * scale / 1000};
}

std::vector<GridSheet> sheetGrid(const PlanModel& model, double scale, double widthMm, double heightMm,
                                 std::optional<PlanPoint> corner) {
  const Grid grid = gridOf(scale, widthMm, heightMm, corner);
  std::map<Cell, std::vector<std::size_t>, ReadingOrder> cells;
  for (std::size_t i = 0; i < model.marks().size(); ++i) {
    const PlanMark& m = model.marks()[i];
    cells[grid.cellOf({m.x, m.y})].push_back(i);
  }
  std::map<Cell, int> numbers;
  std::vector<GridSheet> sheets;
  sheets.reserve(cells.size());
  for (auto& [cell, marks] : cells) {
    GridSheet sheet;
    sheet.number = static_cast<int>(sheets.size()) + 1;
    sheet.row = cell.first;
    sheet.column = cell.second;
    sheet.extent = grid.extentOf(cell);
    sheet.marks = std::move(marks);
    numbers[cell] = sheet.number;
    sheets.push_back(std::move(sheet));
  }
  const auto numberAt = [&numbers](long long row, long long column) {
    const auto found = numbers.find({row, column});
    return found == numbers.end() ? 0 : found->second;
  };
  for (GridSheet& s : sheets) {
    s.north = numberAt(s.row + 1, s.column);
    s.south = numberAt(s.row - 1, s.column);
    s.east = numberAt(s.row, s.column + 1);
    s.west = numberAt(s.row, s.column - 1);
  }
  return sheets;
}

GridSheet sheetAt(const std::vector<GridSheet>& kept, PlanPoint at, double scale, double widthMm,
                  double heightMm, std::optional<PlanPoint> corner) {
  const Grid grid = gridOf(scale, widthMm, heightMm, corner);
  const Cell cell = grid.cellOf(at);
  for (const GridSheet& s : kept)
    if (s.row == cell.first && s.column == cell.second) return s;
  GridSheet empty;
  empty.row = cell.first;
  empty.column = cell.second;
  empty.extent = grid.extentOf(cell);
  return empty;
}

}  // namespace tessarel::map
