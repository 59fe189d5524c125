// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The texts of the exchange: the CRS read back from an export, LandXML,
// stake-out files and points read in.

#include <string>
#include <string_view>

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
inline std::string landXmlNameTwice(std::string_view file, std::string_view layer, std::string_view name) {
  return "Не удалось записать файл \"" + quoted(file, Cut::Middle) + "\": в LandXML имена точек слоя " +
         std::string(layer) + " должны быть разными, а \"" + quoted(name) +
         "\" встречается дважды. Файлы не записаны.";
}
inline constexpr std::string_view kExportDxfHoldsNoCrs =
    "Файл DXF не хранит систему координат: координаты записаны в заданной системе, укажите её в программе, "
    "открывающей файл";

}  // namespace tessarel::msg
