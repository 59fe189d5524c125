// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The texts of the exchange: the CRS read back from an export, LandXML,
// stake-out files and points read in.

#include <string>
#include <string_view>
#include <vector>

#include "base/quote.h"

namespace tessarel::msg {

inline std::string exportCrsMoved(std::string_view file, std::string_view format, std::string_view metres) {
  return "Система координат, прочитанная из записанного файла \"" + quoted(file, Cut::Middle) +
         "\", смещает точки на " + std::string(metres) + " м от заданной: формат " + std::string(format) +
         " не передаёт её полностью (сдвиг датума, эллипсоид). Выберите GeoPackage. Файлы не записаны.";
}
inline std::string exportCrsLost(std::string_view file, std::string_view format) {
  return "Из записанного файла \"" + quoted(file, Cut::Middle) + "\" система координат не читается: формат " +
         std::string(format) + " её не передаёт. Выберите GeoPackage. Файлы не записаны.";
}
// The items of a list, ", " between them, at most ten, then how many more.
inline std::string listOfAtMostTen(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < 10; ++i) text += (i ? ", " : "") + items[i];
  return items.size() > 10 ? text + " и ещё " + std::to_string(items.size() - 10) : text;
}
// One name with the positions it came with (exchange/same_name_points.h):
// "\"ST1\" (X 1.000, Y 2.000, H 3.000 и X 1.250, Y 2.000, H 3.000)".
inline std::string namePositions(std::string_view name, const std::vector<std::string>& positions) {
  std::string text;
  for (std::size_t i = 0; i < positions.size(); ++i)
    text += (i == 0 ? "" : i + 1 == positions.size() ? " и " : "; ") + positions[i];
  return "\"" + quoted(name) + "\" (" + text + ")";
}
// The names of namePositions, "; " between them, and how many more there are.
inline std::string namesWithPositions(const std::vector<std::string>& names, std::size_t unlisted) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "; ") + name;
  return unlisted ? text + " и ещё " + std::to_string(unlisted) : text;
}
inline std::string landXmlNamesDiffer(std::string_view file, std::string_view layer,
                                      const std::vector<std::string>& names, std::size_t unlisted) {
  return "Не удалось записать файл \"" + quoted(file, Cut::Middle) + "\": в LandXML имена точек слоя " +
         std::string(layer) + " должны быть разными, а под одним именем там точки с разными координатами " +
         "(дальше 1 мм): " + namesWithPositions(names, unlisted) + ". Переименуйте эти точки. Файлы не записаны.";
}
// A report line of LandXML: the names of a layer that came more than once at
// the same position, each written once.
inline std::string quotedNamesOfAtMostTen(const std::vector<std::string>& names) {
  std::vector<std::string> quotedNames;
  for (const std::string& name : names) quotedNames.push_back("\"" + quoted(std::string_view(name)) + "\"");
  return listOfAtMostTen(quotedNames);
}
inline std::string landXmlRepeatsOnce(std::string_view layer, const std::vector<std::string>& names) {
  return "Слой " + std::string(layer) + ": повторённые точки с теми же координатами (в пределах 1 мм) " +
         "записаны по одному разу: " + quotedNamesOfAtMostTen(names);
}
// --- Reasons of GDAL and PROJ (exchange/library_reasons.h) -----------------------
// A coordinate system's text with a control byte: the library would read
// only the part before it, and could take another system.
inline constexpr std::string_view kCrsControlBytes = "в тексте есть управляющие символы";
inline constexpr std::string_view kLibraryDiskFull = "на диске нет места";
inline constexpr std::string_view kLibraryNoAccess = "нет доступа к файлу";
inline constexpr std::string_view kLibraryCrsUnknown = "система координат неизвестна";
inline constexpr std::string_view kLibraryInvalidParameter = "недопустимый параметр";
// `original`: the library's text, quoted.
inline std::string libraryFailed(std::string_view original) {
  return "ошибка библиотеки (" + std::string(original) + ")";
}
// --- Stake-out files ---------------------------------------------------------------
inline constexpr std::string_view kStakeoutCaption = "Файл разбивки";
inline constexpr std::string_view kStakeoutUsage = "usage: export stakeout FORMAT PATH [LAYER]";
inline constexpr std::string_view kStakeoutCommand = "Вынос в натуру…";
inline constexpr std::string_view kStakeoutDialogPoints = "Точки:";
inline constexpr std::string_view kStakeoutDialogAllPoints = "все точки: исходные пункты, станции, съемка";
inline constexpr std::string_view kExportUsage = "usage: export FORMAT PATH [CRS]";
inline std::string stakeoutUnknownFormat(std::string_view name, std::string_view names) {
  return "Неизвестный формат файла разбивки \"" + quoted(name) + "\": " + std::string(names);
}
inline std::string stakeoutUnknownLayer(std::string_view name) {
  return "Неизвестный слой \"" + quoted(name) + "\": control, stations или survey";
}
inline std::string stakeoutNamesDiffer(const std::vector<std::string>& names, std::size_t unlisted) {
  return "Под одним именем точки с разными координатами (дальше 1 мм): " + namesWithPositions(names, unlisted) +
         ". В файл разбивки имя передаётся один раз: переименуйте эти точки. Файл не записан.";
}
inline std::string stakeoutNameNotFit(std::string_view name, std::string_view format) {
  return "Имя точки \"" + quoted(name) + "\" не может быть передано в формате " + std::string(format) +
         " без искажения (латинские буквы и цифры без пробелов, не длиннее 16 знаков, без ведущего нуля). "
         "Файл не записан.";
}
// A code written otherwise: "ЗД → ZD".
inline std::string codeAs(std::string_view code, std::string_view written) {
  return quoted(code) + " → " + std::string(written);
}
// A point whose code is left out: "\"2\" (код \"ЗД 1\")".
inline std::string pointWithCode(std::string_view name, std::string_view code) {
  return "\"" + quoted(name) + "\" (код \"" + quoted(code) + "\")";
}
inline std::string stakeoutCodesInLatin(std::string_view format, const std::vector<std::string>& codes) {
  return "Формат " + std::string(format) +
         " не передаёт кириллицу: коды записаны латиницей: " + listOfAtMostTen(codes);
}
inline std::string stakeoutCodesLeftOut(std::string_view format, const std::vector<std::string>& points) {
  return "Формат " + std::string(format) + " не передаёт эти коды и латиницей (" +
         (format == "GSI-16" ? "латинские буквы и цифры без пробелов, не длиннее 16 знаков, не с нуля"
                             : "латинские буквы и цифры, не длиннее 16 знаков") +
         "): точки записаны без кода: " + listOfAtMostTen(points);
}
inline std::string stakeoutWritten(std::string_view format, std::size_t count, std::string_view file) {
  return "Формат " + std::string(format) + ": точек " + std::to_string(count) + ", записан файл \"" +
         quoted(file, Cut::Middle) + "\"";
}

// --- Points read in ------------------------------------------------------------------
inline constexpr std::string_view kPointsInCaption = "Импорт координат";
inline constexpr std::string_view kPointsInUsage = "usage: import-points PATH [--order NEZ|ENZ]";
inline constexpr std::string_view kPointsInCommand = "Импорт координат…";
inline constexpr std::string_view kPointsInDialogOrder = "Порядок столбцов CSV:";
inline constexpr std::string_view kPointsInDialogNez = "NEZ — север X, восток Y, высота";
inline constexpr std::string_view kPointsInDialogEnz = "ENZ — восток Y, север X, высота";
inline constexpr std::string_view kPointsInDialogRead = "Импорт";
inline std::string pointsInBadRow(std::string_view file, std::size_t line, std::string_view text) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\", строка " + std::to_string(line) + ": \"" + quoted(text) +
         "\" - ожидается имя, две координаты и высота";
}
inline std::string pointsInBadRecord(std::string_view file, std::size_t line, std::string_view format) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\", строка " + std::to_string(line) + ": в записи координат " +
         std::string(format) + (format == "GSI" ? " нет слова 81, 82 или 83" : " нет X, Y или высоты H");
}
inline std::string pointsInBadCgPoint(std::string_view file, std::size_t line, std::string_view name) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\", строка " + std::to_string(line) + ": у точки CgPoint \"" +
         quoted(name) + "\" нет трёх координат (север, восток, высота)";
}
inline std::string pointsInNotXml(std::string_view file) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\" не читается как XML";
}
inline std::string pointsInNameNotKept(std::string_view file, std::size_t line, std::string_view name) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\", строка " + std::to_string(line) + ": имя \"" + quoted(name) +
         "\" не помещается в каталог без искажения (не пустое, без пробелов, не длиннее 8 знаков Windows-1251). "
         "Каталог не записан.";
}
inline std::string pointsInNameTwice(std::string_view file, std::size_t first, std::size_t line,
                                     std::string_view name) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\", строки " + std::to_string(first) + " и " +
         std::to_string(line) + ": имя \"" + quoted(name) + "\" встречается дважды. Каталог не записан.";
}
inline std::string pointsInUnknownOrder(std::string_view order) {
  return "Неизвестный порядок столбцов \"" + quoted(order) + "\": NEZ или ENZ";
}
inline std::string pointsInRead(std::string_view source, std::size_t count, std::string_view file) {
  return "Прочитано точек: " + std::to_string(count) + " (" + std::string(source) + ") из файла \"" +
         quoted(file, Cut::Middle) + "\"";
}
// Points of the file that came again under their name at the same position.
inline std::string pointsInRepeatsOnce(const std::vector<std::string>& names) {
  return "Повторённые точки с теми же координатами (в пределах 1 мм) взяты в каталог по одному разу: " +
         quotedNamesOfAtMostTen(names);
}
inline std::string pointsInCatalogWritten(std::string_view file) {
  return "Записан каталог \"" + quoted(file, Cut::Middle) + "\"";
}
inline constexpr std::string_view kPointsInNone = "В файле нет точек: каталог не записан";

inline constexpr std::string_view kExportDxfHoldsNoCrs =
    "Файл DXF не хранит систему координат: координаты записаны в заданной системе, укажите её в программе, "
    "открывающей файл";

// A relief computed in this run that the chosen format does not take.
inline std::string exportReliefLeftOut(std::string_view format) {
  return "Рельеф в файл формата " + std::string(format) + " не записан: формат его не принимает";
}
inline constexpr std::string_view kExportMapInfoPlaneTin =
    "MapInfo не хранит высоты в геометрии: треугольники tin плоские, высота горизонталей - в поле h";

}  // namespace tessarel::msg
