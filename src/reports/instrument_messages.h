// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The Russian texts of the comparison with the instrument's coordinates.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarel::instrument_check::msg {

inline std::string title(std::string_view file, std::string_view tolerance) {
  return "Сравнение с координатами, вычисленными прибором (" + std::string(file) + "), допуск " +
         std::string(tolerance) + " м";
}
inline constexpr std::string_view kHeader = "   Точка        dX        dY        dH   (вычислено минус прибор, м)";
inline constexpr std::string_view kOver = "  превышен допуск";
inline std::string counts(std::size_t compared, std::size_t over) {
  return "Сравнено точек: " + std::to_string(compared) + ", с расхождением более допуска: " + std::to_string(over);
}
inline std::string notComputed(std::size_t count, std::string_view names) {
  return "Точки прибора, не вычисленные съемкой (" + std::to_string(count) + "): " + std::string(names);
}
inline constexpr std::string_view kNoneCompared =
    "Ни одна точка съемки не найдена среди точек прибора: проверьте, что файл прибора от этой съемки";

}  // namespace tessarel::instrument_check::msg
