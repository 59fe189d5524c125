// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The texts of the plan window's sheet grid, UTF-8.

#include <string>

namespace tessarel::msg::plan {

inline constexpr const char* kSheetGrid = "Листы";
inline constexpr const char* kSheetGridTip = "Показать разграфку листов плана при выбранном масштабе и формате";

// The number written in a sheet of the grid.
inline std::string gridSheetLabel(int number) { return "Лист " + std::to_string(number); }

}  // namespace tessarel::msg::plan
