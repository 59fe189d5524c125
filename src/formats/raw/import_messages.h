// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The Russian texts of the raw import: its command, what it refuses and its
// log. The GSI reader's own texts stand with the program's (app/messages.h).

#include <cstddef>
#include <string>
#include <string_view>

#include "base/quote.h"

namespace tessarel::raw::msg {

// --- The command -------------------------------------------------------------
inline constexpr std::string_view kCommand = "Импорт полевых измерений…";
inline constexpr std::string_view kPickFile = "Файл полевых измерений";
inline constexpr std::string_view kReportCaption = "Импорт полевых измерений";
inline constexpr std::string_view kFilterAll = "Полевые измерения";
inline constexpr std::string_view kFilterAnyFile = "Все файлы (*)";
inline std::string formatRecognised(std::string_view title) { return "Формат файла: " + std::string(title); }

// --- What is refused ---------------------------------------------------------
// `formats`: the titles of the formats tried, joined by ", ".
inline std::string notRecognised(std::string_view file, std::string_view formats) {
  return "Файл \"" + quoted(file, Cut::Middle) +
         "\" не распознан как файл полевых измерений. Проверены форматы: " + std::string(formats) +
         ". Файлы не записаны.";
}
inline constexpr std::string_view kNegativeDistance = "расстояние не может быть отрицательным";
inline std::string outputIsSource(std::string_view file) {
  return "Файл измерений \"" + quoted(file, Cut::Middle) +
         "\" называется так же, как файл, который пишет импорт. Переименуйте его. Файлы не записаны.";
}

// --- The log -----------------------------------------------------------------
inline std::string orientationFromSetUp(std::string_view point) {
  return "  Ориентирование по записи установки: нуль - отсчет, установленный на " + std::string(point) +
         " при установке станции (им прибор вычислял координаты), а не отсчет при последующем наведении";
}
inline std::string earlierImportRemoved(std::string_view file) {
  return "Удален файл прежнего импорта, которому в этом файле нет данных: " + quoted(file, Cut::Middle);
}
inline std::string correctionsCounted(std::size_t count, std::string_view first) {
  return "Поправки дальномера (слова 51, 58, 59, только для сведения): различных слов " + std::to_string(count) +
         ", первые: " + std::string(first);
}
inline std::string freeStationCount(std::size_t count) { return "Свободных станций: " + std::to_string(count); }
inline std::string freeStation(std::string_view station, std::size_t line, std::size_t known, std::size_t rows) {
  return "Станция " + std::string(station) + " (строка " + std::to_string(line) +
         ") без координат: свободная станция по известным точкам (" + std::to_string(known) +
         "), строка ориентирования *, строк измерений " + std::to_string(rows);
}
inline std::string backsightFaceTwo(std::string_view point) {
  return "  Точка ориентирования " + std::string(point) +
         " измерена при круге право: отсчеты станции приведены к отсчету при круге лево (минус 180 градусов)";
}
inline std::string facePairs(std::size_t count) {
  return "Пары наведений при круге лево и круге право усреднены: " + std::to_string(count);
}
// `hz`, `zenith` in seconds, `distance` in millimetres, as texts.
inline std::string facePairDisagrees(std::string_view station, std::string_view point, std::size_t line,
                                     std::string_view hz, std::string_view zenith, std::string_view distance) {
  return "  Станция " + std::string(station) + ", точка " + std::string(point) + " (строка " +
         std::to_string(line) + "): круги расходятся больше допуска 30\" / 10 мм: по горизонтальному кругу " +
         std::string(hz) + "\", по зенитному расстоянию " + std::string(zenith) + "\", по расстоянию " +
         std::string(distance) + " мм";
}
inline std::string repeatedSetUp(std::string_view station, std::size_t firstLine, std::size_t line,
                                 std::string_view differences) {
  return "Станция " + std::string(station) + " установлена повторно (строки " + std::to_string(firstLine) + " и " +
         std::to_string(line) + ") с другими данными: " + std::string(differences) +
         "; установки не объединены, в каталог взяты координаты первой";
}
inline std::string pointCoordinatesDiffer(std::string_view point, std::size_t firstLine, std::size_t line) {
  return "Координаты точки " + std::string(point) + " записаны повторно и иначе (строки " +
         std::to_string(firstLine) + " и " + std::to_string(line) + "); в каталог взяты первые";
}
inline std::string noZenith(std::size_t count) {
  return "Зенитное расстояние не записано в наведениях: " + std::to_string(count) +
         ", принято 90 градусов (расстояние горизонтальное)";
}
inline std::string incompleteNotInCatalog(std::size_t count) {
  return "Точки без одной из координат в файл каталога не записаны: " + std::to_string(count);
}
inline std::string codesCount(std::size_t count) {
  return "Коды точек (имя, код, управление линией): " + std::to_string(count);
}
inline std::string instrumentPoints(std::size_t count) {
  return "Координаты точек, вычисленные прибором, сохранены для сравнения: " + std::to_string(count);
}
inline constexpr std::string_view kOverwriteCaption = "Импорт полевых измерений";

}  // namespace tessarel::raw::msg
