// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The Russian texts of the raw-format readers: what a refused record says,
// and the lines the readers add to the import's log.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/quote.h"

namespace tessarel::raw::msg {

// A record of the raw file that the reader cannot take; nothing is written.
inline std::string badRecord(std::string_view file, std::size_t line, std::string_view record,
                             std::string_view reason) {
  return "Строка " + std::to_string(line) + " файла \"" + quoted(file, Cut::Middle) + "\": запись \"" +
         quoted(record) + "\" не распознана: " + std::string(reason) + ". Файлы не записаны.";
}

// Reasons.
inline std::string notANumber(std::string_view what, std::string_view token) {
  return std::string(what) + " \"" + quoted(token) + "\" не число";
}
inline std::string missingField(std::string_view what) { return "нет поля: " + std::string(what); }
inline constexpr std::string_view kOver59 = "минуты или секунды больше 59";
inline constexpr std::string_view kUnknownRecord = "запись такого типа формат не знает";
inline constexpr std::string_view kTooShort = "запись короче, чем требует формат";
inline constexpr std::string_view kNoPointName = "нет имени точки";
inline constexpr std::string_view kNoSetUp = "измерение до первой установки станции";
inline std::string unknownUnit(std::string_view what, std::string_view value) {
  return "единицы " + std::string(what) + " \"" + quoted(value) + "\" формат не знает";
}
inline std::string verticalNotZenith(std::string_view type) {
  return "вертикальный угол " + quoted(type) + " не зенитное расстояние V1: такие углы не читаются";
}
inline constexpr std::string_view kLineNotNumbered =
    "строка выгрузки без своего номера в конце: строка потеряна или повреждена при передаче";
inline constexpr std::string_view kBinary = "в записи управляющие знаки: это не текстовый файл измерений";

// What each field is called in a reason.
inline constexpr std::string_view kHorizontal = "горизонтальный круг";
inline constexpr std::string_view kZenith = "вертикальный круг";
inline constexpr std::string_view kSlope = "наклонное расстояние";
inline constexpr std::string_view kLevel = "горизонтальное расстояние";
inline constexpr std::string_view kTargetHeight = "высота цели";
inline constexpr std::string_view kInstrumentHeight = "высота инструмента";
inline constexpr std::string_view kNorth = "координата X (север)";
inline constexpr std::string_view kEast = "координата Y (восток)";
inline constexpr std::string_view kHeight = "отметка H";
inline constexpr std::string_view kAzimuth = "дирекционный угол";
inline constexpr std::string_view kAngleUnits = "углов";
inline constexpr std::string_view kCoordinateOrder = "порядка координат";
inline constexpr std::string_view kVerticalZero = "отсчета вертикальных углов";
inline constexpr std::string_view kLengthUnits = "длин";

// Unit conversions, each said once in the log.
inline constexpr std::string_view kFromGon = "углы: гоны (400 на круг) пересчитаны в градусы";
inline constexpr std::string_view kFromDms = "углы: градусы, минуты и секунды (ГГГ.ММСС) пересчитаны в градусы";
inline constexpr std::string_view kFromDegrees = "углы: десятичные градусы, без пересчета";
inline constexpr std::string_view kFromMil = "углы: тысячные (6400 на круг) пересчитаны в градусы";
inline constexpr std::string_view kFromMetres = "длины: метры, без пересчета";
inline constexpr std::string_view kFromFeet = "длины: международные футы (0,3048 м) пересчитаны в метры";
inline constexpr std::string_view kFromUsFeet = "длины: футы США (1200/3937 м) пересчитаны в метры";
inline constexpr std::string_view kFromElevation =
    "вертикальные углы: углы наклона от горизонта пересчитаны в зенитные расстояния";
inline constexpr std::string_view kFromSouthAzimuth = "дирекционные углы: отсчитаны от юга, повернуты на 180°";

// Log lines.
inline std::string unitsAssumed(std::string_view units) {
  return "Файл не указывает единиц измерения; приняты " + std::string(units);
}
inline std::string scaleNotApplied(std::string_view scale) {
  return "Масштабный коэффициент " + std::string(scale) +
         " из файла к расстояниям не применен: расстояния взяты, как измерены";
}
inline std::string skippedRecords(std::size_t count) {
  return "Записей, не нужных для вычислений, пропущено: " + std::to_string(count);
}
inline std::string implicitSetUp(std::size_t line, std::string_view station) {
  return "Строка " + std::to_string(line) + ": измерение со станции " + quoted(station) +
         " без записи установки; станция начата по этому измерению";
}

}  // namespace tessarel::raw::msg
