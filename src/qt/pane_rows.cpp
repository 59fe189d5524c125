// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/pane_rows.h"

#include <algorithm>
#include <limits>

#include "qt/line_text.h"

namespace tessarel::qt {

void PaneRows::measure(const LineBlock& lines) {
  cells_.resize(lines.size());
  widest_ = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t cells =
        std::min<std::size_t>(cellCount(lines[i]), std::numeric_limits<std::uint32_t>::max());
    cells_[i] = static_cast<std::uint32_t>(cells);
    widest_ = std::max(widest_, cells);
  }
  wrapAt(columns_);
}

void PaneRows::wrapAt(std::size_t columns) {
  columns_ = columns;
  firstRow_.clear();
  if (columns_ == 0 || widest_ <= columns_) return;
  firstRow_.reserve(cells_.size() + 1);
  std::size_t rows = 0;
  for (std::size_t line = 0; line < cells_.size(); ++line) {
    firstRow_.push_back(rows);
    rows += rowsOf(line);
  }
  firstRow_.push_back(rows);
}

// Only while wrapping, columns_ > 0.
std::size_t PaneRows::rowsOf(std::size_t line) const {
  return std::max<std::size_t>(1, (cells_[line] + columns_ - 1) / columns_);
}

std::size_t PaneRows::rowCount() const { return firstRow_.empty() ? cells_.size() : firstRow_.back(); }

PaneRows::Row PaneRows::row(std::size_t index) const {
  if (firstRow_.empty()) return {index, 0, cells_[index]};
  const auto next = std::upper_bound(firstRow_.begin(), firstRow_.end() - 1, index);
  const auto line = static_cast<std::size_t>(next - firstRow_.begin()) - 1;
  const std::size_t begin = (index - firstRow_[line]) * columns_;
  return {line, begin, std::min<std::size_t>(cells_[line], begin + columns_)};
}

std::size_t PaneRows::rowOf(std::size_t line, std::size_t cell) const {
  if (firstRow_.empty()) return line;
  return firstRow_[line] + std::min(cell / columns_, rowsOf(line) - 1);
}

}  // namespace tessarel::qt
