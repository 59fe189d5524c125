// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/column_headers.h"

namespace tessarel {
namespace {

// A header over a pane whose lines are made of fixed fields of these widths:
// a "|" in the first cell of every field after the first.
ColumnHeader overPane(std::string_view label, std::string_view pane, const std::vector<std::size_t>& widths) {
  ColumnHeader header{label, pane, {}, 0, {}};
  for (std::size_t width : widths) {
    if (header.endCell > 0) header.gapCells.push_back(header.endCell);
    header.endCell += width;
  }
  return header;
}

ColumnHeader overFields(std::string_view label, std::vector<std::string_view> fields) {
  return {label, "", {}, 0, std::move(fields)};
}

}  // namespace

const std::vector<ColumnHeader>& columnHeaders() {
  // A normalised catalog row: name 8, X 11, Y 12, H 8.
  const std::vector<std::size_t> catalog = {8, 11, 12, 8};
  // A field-file observation row and a task file's reflector line: name 8,
  // ГУ 4+3+3, slope 10, target height 8, ВУ 4+3+3.
  const std::vector<std::size_t> observation = {8, 10, 10, 8, 10};
  // An observation line of the survey listing: name 8, ГУ 4+3+3, slope 10,
  // target height 7, ВУ 5+4+4, horizontal distance 10, dh 8, X 12, Y 12, H 9.
  const std::vector<std::size_t> listing = {8, 10, 10, 7, 13, 10, 8, 12, 12, 9};

  static const std::vector<ColumnHeader> headers = {
      overPane("Label4", "Memo1", catalog),
      overFields("Label8", {"Edit1", "Edit2", "Edit3", "Edit4"}),
      overPane("Label5", "Memo2", observation),
      overPane("Label21", "Memo4", observation),
      // The reflector line typed into Edit15 becomes the reflector line of
      // Memo4, which stands at the same left: its header follows Memo4's cells.
      overPane("Label24", "Memo4", observation),
      overPane("Label6", "Memo3", listing),
      overFields("Label25", {"Edit16", "Edit17", "MaskEdit1"}),
  };
  return headers;
}

const ColumnHeader* columnHeaderOf(std::string_view label) {
  for (const ColumnHeader& header : columnHeaders())
    if (header.label == label) return &header;
  return nullptr;
}

}  // namespace tessarel
