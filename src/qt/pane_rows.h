// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Where the lines of a pane fall on the screen rows. Without wrapping each
// line is one row; wrapping at a width of n cells, a line of m cells takes
// ceil(m / n) rows (at least one), broken at character boundaries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/line_block.h"

namespace tessarel::qt {

class PaneRows {
 public:
  // One screen row: cells [begin, end) of a line.
  struct Row {
    std::size_t line = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  // Counts the cells of every line, in one pass over their bytes.
  void measure(const LineBlock& lines);

  // Breaks the lines into rows of `columns` cells; 0 keeps every line in one
  // row.
  void wrapAt(std::size_t columns);

  std::size_t lineCount() const { return cells_.size(); }
  std::size_t cellsOf(std::size_t line) const { return cells_[line]; }
  std::size_t widest() const { return widest_; }
  std::size_t rowCount() const;

  // The row of that index; index < rowCount().
  Row row(std::size_t index) const;
  // The row that shows the given cell of a line: at a break, the row that
  // begins there; at the end of the line, its last row.
  std::size_t rowOf(std::size_t line, std::size_t cell) const;

 private:
  std::size_t rowsOf(std::size_t line) const;

  std::vector<std::uint32_t> cells_;
  std::size_t widest_ = 0;
  std::size_t columns_ = 0;
  // The first row of every line, then the row count; empty while every line
  // takes one row.
  std::vector<std::size_t> firstRow_;
};

}  // namespace tessarel::qt
