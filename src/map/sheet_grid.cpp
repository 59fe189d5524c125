// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/sheet_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "map/terrain/relief.h"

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

// Every cell the segment a-b passes through (a grid walk from cell to
// cell, in the order met).
template <typename Visit>
void cellsAlong(const Grid& grid, PlanPoint a, PlanPoint b, Visit visit) {
  Cell cell = grid.cellOf(a);
  const Cell last = grid.cellOf(b);
  // In units of cells: rows along X, columns along Y.
  const double ra = (a.x - grid.corner.x) / grid.ground.north, ca = (a.y - grid.corner.y) / grid.ground.east;
  const double rb = (b.x - grid.corner.x) / grid.ground.north, cb = (b.y - grid.corner.y) / grid.ground.east;
  const double dr = rb - ra, dc = cb - ca;
  const int stepRow = dr > 0 ? 1 : -1, stepColumn = dc > 0 ? 1 : -1;
  const double inf = std::numeric_limits<double>::infinity();
  const double deltaRow = dr != 0 ? std::abs(1 / dr) : inf, deltaColumn = dc != 0 ? std::abs(1 / dc) : inf;
  double nextRow = dr > 0   ? (static_cast<double>(cell.first) + 1 - ra) / dr
                   : dr < 0 ? (static_cast<double>(cell.first) - ra) / dr
                            : inf;
  double nextColumn = dc > 0   ? (static_cast<double>(cell.second) + 1 - ca) / dc
                      : dc < 0 ? (static_cast<double>(cell.second) - ca) / dc
                               : inf;
  visit(cell);
  const long long steps = std::llabs(last.first - cell.first) + std::llabs(last.second - cell.second);
  for (long long k = 0; k < steps && cell != last; ++k) {
    if (nextRow < nextColumn) {
      cell.first += stepRow;
      nextRow += deltaRow;
    } else {
      cell.second += stepColumn;
      nextColumn += deltaColumn;
    }
    visit(cell);
  }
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
  // The sheets the line work and the contours pass over hold something too
  // (an arc is taken by its chord); the lines of the survey itself (sights,
  // orientations) do not make a sheet.
  const auto occupy = [&](PlanPoint a, PlanPoint b) { cellsAlong(grid, a, b, [&](const Cell& c) { cells[c]; }); };
  for (const linework::Line& line : model.lineWork()) {
    const std::size_t n = line.vertices.size();
    for (std::size_t k = 0; k + 1 < n || (line.closed && k < n && n > 2); ++k) {
      const Point& a = line.vertices[k].position;
      const Point& b = line.vertices[(k + 1) % n].position;
      occupy({a.x, a.y}, {b.x, b.y});
    }
  }
  if (const Relief* relief = model.relief()) {
    for (const Contour& c : relief->contourLines()) {
      const std::size_t n = c.points.size();
      for (std::size_t k = 0; k + 1 < n || (c.closed && k < n && n > 2); ++k) {
        const ContourPoint& a = c.points[k];
        const ContourPoint& b = c.points[(k + 1) % n];
        occupy({a.x, a.y}, {b.x, b.y});
      }
    }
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
