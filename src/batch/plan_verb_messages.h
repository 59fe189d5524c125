// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The plan verb's own texts: its options and their errors, UTF-8.

#include <string>
#include <string_view>

namespace tessarel::msg::plan {

inline constexpr const char* kPlanVerbUsage =
    "plan PATH [SCALE [PAPER [SHEET]]] [--coordinates ТЕКСТ] [--heights ТЕКСТ] [--origin \"X Y\"] "
    "[--decimals 2|3]";
inline std::string planOptionWithoutText(std::string_view option) {
  return "После " + std::string(option) + " нужен текст: " + kPlanVerbUsage;
}
inline std::string planExtraArgument(std::string_view argument) {
  return "Лишний аргумент \"" + std::string(argument) + "\": " + kPlanVerbUsage;
}

}  // namespace tessarel::msg::plan
