// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The texts of the line work: the list's headings and the messages about the
// codes file and the code table. UTF-8. A word, code or name taken from a
// user's file is quoted (app/quote.h).

#include <cstddef>
#include <string>
#include <string_view>

#include "base/quote.h"

namespace tessarel::linework::msg {

inline std::string q(std::string_view text) { return "«" + quoted(text) + "»"; }

// --- The codes file ------------------------------------------------------------
inline std::string noCode(std::string_view name) { return "у точки " + q(name) + " нет кода"; }
inline std::string codeTooLong(std::string_view code, std::size_t most) {
  return "код " + q(code) + " длиннее " + std::to_string(most) + " знаков; строка пропущена";
}
inline std::string pointNamedTwice(std::string_view name, std::size_t firstLine) {
  return "точка " + q(name) + " уже названа в строке " + std::to_string(firstLine) + "; эта строка пропущена";
}
inline std::string unknownControl(std::string_view word) {
  return "неизвестная команда " + q(word) + " пропущена (команды: Н/S, К/E, З/C, П/R, Д/A, Б/N, J имя)";
}
inline std::string joinWithoutName() { return "после команды J нет имени точки; команда пропущена"; }
inline std::string controlsClash(std::string_view word, std::string_view before) {
  return "команда " + q(word) + " не сочетается с " + q(before) + " в одной строке; пропущена";
}

// --- The code table -----------------------------------------------------------
inline std::string tableShortLine() { return "нужно не меньше трех слов: КОД ВИД СЛОЙ; строка пропущена"; }
inline std::string unknownKind(std::string_view word) {
  return "вид " + q(word) + " не из: точка, линия, контур; строка пропущена";
}
inline std::string badFlag(std::string_view word) {
  return "признак " + q(word) + " не из: +, -, да, нет; строка пропущена";
}
inline std::string codeTwice(std::string_view code, std::size_t firstLine) {
  return "код " + q(code) + " уже описан в строке " + std::to_string(firstLine) + "; эта строка пропущена";
}
inline std::string extraWords(std::string_view word) {
  return "лишнее слово " + q(word) + " в конце строки пропущено";
}

// --- Building the lines ------------------------------------------------------
inline std::string codeNotInTable(std::string_view code) {
  return "кода " + q(code) + " нет в таблице кодов; точка не вошла в линии";
}
inline std::string pointNotComputed(std::string_view name) {
  return "точка " + q(name) + " не вычислена (нет ни в списке координат, ни в каталоге)";
}
inline std::string controlOnPointCode(std::string_view word, std::string_view code) {
  return "команда " + q(word) + " не применима к точечному коду " + q(code) + "; пропущена";
}
inline std::string closeTooFew(std::size_t points) {
  return "замкнуть (З) нельзя: в линии " + std::to_string(points) + " точ." +
         " (нужно не меньше трех); линия оставлена открытой";
}
inline std::string rectangleShort(std::size_t corners) {
  return "прямоугольник (П) не построен: измерено углов " + std::to_string(corners) +
         " из трех; точки оставлены линией";
}
inline std::string rectangleFlat() {
  return "прямоугольник (П) не построен: углы на одной прямой; точки оставлены линией";
}
inline std::string arcShort() { return "дуга (Д) не построена: за точкой нет двух точек линии; отрезки прямые"; }
inline std::string lineOfOnePoint(std::string_view label) {
  return "линия " + q(label) + " из одной точки не построена";
}
inline std::string joinNotComputed(std::string_view name) {
  return "точка " + q(name) + " команды J не вычислена; команда пропущена";
}
inline std::string endWithoutLine(std::string_view word) {
  return "команда " + q(word) + ": открытой линии этого кода нет";
}

// --- The pane and the list -------------------------------------------------------
inline constexpr std::string_view kLinesHeading = "Линии по кодам точек";
inline std::string linesBuilt(std::size_t lines) { return "- Линий по кодам: " + std::to_string(lines); }
inline std::string noteLine(std::string_view file, std::size_t line, std::string_view text) {
  if (line == 0) return std::string(file) + ": " + std::string(text);
  return std::string(file) + ", строка " + std::to_string(line) + ": " + std::string(text);
}

}  // namespace tessarel::linework::msg
