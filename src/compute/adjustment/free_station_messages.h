// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The texts of the free station (UTF-8), used byte for byte. Each names the
// field file, the line and the point.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/quote.h"

namespace tessarel::msg {

// The mark of a free station on its orientation line, and in the listing.
inline constexpr std::string_view kFreeStationMark = "*";

inline std::string freeStationWhere(std::string_view file, std::size_t line, std::string_view name) {
  return "Строка " + std::to_string(line) + " файла \"" + quoted(file, Cut::Middle) + "\", точка \"" +
         quoted(name) + "\": ";
}
inline constexpr std::string_view kFreeStationRefused = " Свободная станция не вычислена, её блок пропущен.";

inline std::string freeStationKnown(std::string_view file, std::size_t line, std::string_view station) {
  return freeStationWhere(file, line, station) +
         "свободная станция должна быть новой точкой, а точка с этим именем уже есть в каталоге или определена "
         "ранее." +
         std::string(kFreeStationRefused);
}
inline std::string freeStationTooFew(std::string_view file, std::size_t line, std::string_view station,
                                     std::size_t observations) {
  return freeStationWhere(file, line, station) + "на известные пункты измерено " + std::to_string(observations) +
         " (направления и расстояния), нужно не менее 3." + std::string(kFreeStationRefused);
}
inline std::string freeStationDangerCircle(std::string_view file, std::size_t line, std::string_view station) {
  return freeStationWhere(file, line, station) +
         "станция стоит на опасной окружности (на окружности через известные пункты): её положение не "
         "определяется." +
         std::string(kFreeStationRefused);
}
inline std::string freeStationCollinear(std::string_view file, std::size_t line, std::string_view station) {
  return freeStationWhere(file, line, station) +
         "станция и все известные пункты лежат на одной прямой: её положение не определяется." +
         std::string(kFreeStationRefused);
}
inline std::string freeStationNoConvergence(std::string_view file, std::size_t line, std::string_view station) {
  return freeStationWhere(file, line, station) + "уравнивание не сходится (проверьте измерения и координаты)." +
         std::string(kFreeStationRefused);
}
inline std::string freeStationSteep(std::string_view file, std::size_t line, std::string_view point,
                                    std::string_view station) {
  return freeStationWhere(file, line, point) +
         "угол наклона v = МО - ВУ больше 45° по модулю (проверьте ВУ и МО). Свободная станция \"" +
         quoted(station) + "\" не вычислена, её блок пропущен.";
}
inline std::string freeStationTwice(std::string_view file, std::size_t line, std::string_view point,
                                    std::size_t usedLine) {
  return freeStationWhere(file, line, point) +
         "известный пункт уже наблюдался с этой свободной станции в строке " + std::to_string(usedLine) +
         "; в уравнивание взята строка " + std::to_string(usedLine) + ".";
}
inline std::string freeStationBlunder(std::string_view file, std::size_t line, std::string_view point,
                                      bool distance, std::string_view station) {
  return freeStationWhere(file, line, point) + "возможна грубая ошибка в " +
         (distance ? std::string("расстоянии") : std::string("направлении")) + " со свободной станции \"" +
         quoted(station) + "\" (см. отчёт Контроль).";
}

// The control report (converted to Windows-1251 where written).
inline constexpr std::string_view kControlFreeStation = "Свободная станция ";
inline constexpr std::string_view kControlFreeErrors = "  СКО, мм: mX=";
inline constexpr std::string_view kControlFreeEllipse = "  Эллипс ошибок, мм: a=";
inline constexpr std::string_view kControlFreeEllipseDirection = "  направление a ";
inline constexpr std::string_view kControlFreeRedundancy = "  Избыточных измерений: ";
inline constexpr std::string_view kControlFreeObservationsHeader =
    "     Пункт  Вид        Измерено      Уравнено   Поправка       w";
inline constexpr std::string_view kControlFreeDirection = "  напр.";
inline constexpr std::string_view kControlFreeDistance = "  расст.";
inline constexpr std::string_view kControlFreeSeconds = "\" ";
inline constexpr std::string_view kControlFreeMm = "мм";
inline constexpr std::string_view kControlFreeBlunder = "  ВОЗМОЖНА ГРУБАЯ ОШИБКА";

}  // namespace tessarel::msg
