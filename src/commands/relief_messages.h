// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The texts of the command "Рельеф…". UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/quote.h"
#include "formats/fields.h"
#include "map/terrain/contour_labels.h"

namespace tessarel::msg::relief {

inline constexpr std::string_view kCaption = "Рельеф";
inline constexpr std::string_view kMenuItem = "Рельеф…";
inline constexpr std::string_view kIntervalLabel = "Высота сечения, м";
inline constexpr std::string_view kMaxSideLabel = "Наибольшая сторона треугольника, м";
inline constexpr std::string_view kSmoothLabel = "Горизонтали";
inline constexpr std::string_view kSmoothNo = "без сглаживания";
inline constexpr std::string_view kSmoothYes = "сглаженные (кроме структурных линий)";
inline constexpr std::string_view kSmoothFlag = "--smooth";
inline constexpr std::string_view kVerbUsage = "usage: relief INTERVAL [MAXSIDE] [--smooth]";
inline constexpr std::string_view kNoPoints =
    "Рельеф не построен: нужны хотя бы три точки с высотами не на одной прямой (выполните вычисления)";

inline std::string badInterval(std::string_view text) {
  return "Высота сечения \"" + quoted(text) + "\" не из ряда 0.1, 0.25, 0.5, 1, 2, 5 м";
}
inline std::string badMaxSide(std::string_view text) {
  return "Наибольшая сторона треугольника \"" + quoted(text) + "\" не положительное число метров";
}

inline std::string pointsLine(std::size_t used, std::size_t given) {
  return "Точек в модели: " + std::to_string(used) + " (точек земли: " + std::to_string(given) + ")";
}
inline std::string repeatedLine(std::size_t n) {
  return "Точек земли в том же месте и с той же высотой, что и другая (взяты один раз): " + std::to_string(n);
}
inline std::string outsideLine(std::size_t n) { return "Точек земли за границей модели: " + std::to_string(n); }
inline std::string notGroundLine(std::size_t n) {
  return "Точек не земли по таблице кодов (вне модели): " + std::to_string(n);
}
inline std::string trianglesLine(std::size_t n) { return "Треугольников: " + std::to_string(n); }
inline std::string breaklinesLine(std::size_t lines, std::size_t segments) {
  return "Структурных линий: " + std::to_string(lines) + " (отрезков: " + std::to_string(segments) + ")";
}
inline std::string levelsLine(std::size_t contours, std::size_t levels, double intervalM) {
  return "Горизонталей: " + std::to_string(contours) + ", уровней: " + std::to_string(levels) +
         ", высота сечения " + fixedText(intervalM, map::contourDecimals(intervalM)) + " м";
}
inline constexpr std::string_view kSmoothedLine =
    "Горизонтали сглажены (углы срезаны, кроме вершин модели, структурных линий и границы)";
inline std::string maxSideLine(double m) {
  return m > 0 ? "Граница: выпуклая оболочка, срезанная по стороне " + fixedText(m, 1) + " м"
               : std::string("Граница: выпуклая оболочка");
}
// A line of the codes file: "ГРС (строка 12 файла PluzLeicaCodes.txt)".
inline std::string codedLine(std::string_view label, std::size_t line, std::string_view file) {
  return std::string(label) + " (строка " + std::to_string(line) + " файла " + std::string(file) + ")";
}
inline std::string boundaryLine(std::string_view line) { return "Граница: замкнутая линия " + std::string(line); }
inline std::string boundaryRefusedLine(std::string_view line) {
  return "Граница: линия " + std::string(line) +
         " не взята: она пересекает или касается сама себя или не охватывает площади";
}
inline std::string boundaryNotGroundLine(std::size_t n) {
  return "  точек не земли в линии границы (пропущены): " + std::to_string(n);
}
inline std::string boundaryOpenLine(std::string_view line) {
  return "  линия " + std::string(line) + " кода границы не замкнута: границей не взята";
}
inline std::string boundaryNotFirstLine(std::string_view line) {
  return "  линия " + std::string(line) + " кода границы не взята: границей взята первая замкнутая";
}
inline std::string conflictsLine(std::size_t n) { return "Конфликтов высот: " + std::to_string(n); }
inline std::string conflictLine(std::string_view kept, std::string_view dropped, double x, double y, double keptH,
                                double droppedH) {
  return "  " + std::string(kept) + " и " + std::string(dropped) + " (X " + fixedText(x, 3) + " Y " +
         fixedText(y, 3) + "): H " + fixedText(keptH, 3) + " и " + fixedText(droppedH, 3) + ", взята первая";
}
inline std::string crossingsLine(std::size_t n) {
  return "Пересечений структурных линий с разными высотами: " + std::to_string(n);
}
inline std::string throughVerticesLine(std::size_t n) {
  return "Структурных линий через точки с другой высотой: " + std::to_string(n);
}
// `vertex`: "точку 12" or "вершину линии БОРД (строка 5 файла ...)".
inline std::string throughVertexLine(std::string_view line, std::string_view vertex, double x, double y,
                                     double vertexH, double lineH) {
  return "  линия " + std::string(line) + " через " + std::string(vertex) + " (X " + fixedText(x, 3) + " Y " +
         fixedText(y, 3) + "): H " + fixedText(vertexH, 3) + ", по линии " + fixedText(lineH, 3) +
         ", взята высота точки";
}
inline std::string pointWord(std::string_view name) { return "точку " + std::string(name); }
inline std::string lineVertexWord(std::string_view line) { return "вершину линии " + std::string(line); }
inline std::string crossingLine(std::string_view first, std::string_view second, double x, double y, double firstH,
                                double secondH) {
  return "  линии " + std::string(first) + " и " + std::string(second) + " (X " + fixedText(x, 3) + " Y " +
         fixedText(y, 3) + "): H " + fixedText(firstH, 3) + " и " + fixedText(secondH, 3) + ", взята средняя";
}

}  // namespace tessarel::msg::relief
