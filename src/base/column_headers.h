// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The column-header labels of the main window and what stands under each:
// the columns of a working file shown in a pane, or a row of entry fields.
// Every "|" of a header's caption separates two columns; the front end lays
// the caption out so that each "|" stands in the gap between them.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessarel {

struct ColumnHeader {
  std::string_view label;  // the label with the caption, "Label4"
  // Over a pane: the pane, for each "|" the cell (0-based character column)
  // it stands in, and the cell after the last column. A gap cell is the first
  // of the next column's field, the blank before a right-aligned value.
  std::string_view pane;
  std::vector<std::size_t> gapCells;
  std::size_t endCell = 0;
  // Over a row of entry fields: the fields, left to right; the n-th "|"
  // stands between the n-th field and the next.
  std::vector<std::string_view> fields;
};

// Every column-header label of the main window.
const std::vector<ColumnHeader>& columnHeaders();

// The header of that label, or nullptr.
const ColumnHeader* columnHeaderOf(std::string_view label);

}  // namespace tessarel
