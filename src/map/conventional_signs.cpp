// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/conventional_signs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "map/linework/text.h"

namespace tessarel::map {
namespace {

using Shape = SignPart::Shape;

const Rgb kStationBlue{0, 70, 200};
const Rgb kFreeStationGreen{0, 130, 60};

SignPart circle(double radius, bool filled, Rgb colour = kBlack, double width = 0.18) {
  return {Shape::Circle, {{0, 0}}, radius, filled, width, colour};
}

SignPart polyline(std::vector<PagePoint> points, Rgb colour = kBlack, double width = 0.18) {
  return {Shape::Polyline, std::move(points), 0, false, width, colour};
}

SignPart polygon(std::vector<PagePoint> points, bool filled, Rgb colour = kBlack, double width = 0.18) {
  return {Shape::Polygon, std::move(points), 0, filled, width, colour};
}

std::vector<SignPart> partsOf(PointSign sign) {
  switch (sign) {
    case PointSign::None:
      return {};
    case PointSign::Station:
      // A circle of 1.5 mm with its centre dotted.
      return {circle(0.75, false, kStationBlue, 0.2), circle(0.18, true, kStationBlue)};
    case PointSign::ControlPoint:
      // An equilateral triangle of 1.7 mm side round a dot at its centre.
      return {polygon({{0, -0.981}, {0.85, 0.491}, {-0.85, 0.491}}, false, kBlack, 0.2), circle(0.15, true)};
    case PointSign::Manhole:
      // A circle of 2 mm with a dot.
      return {circle(0.9, false, kBlack, 0.2), circle(0.15, true)};
    case PointSign::Pole:
      // A small circle of 1.2 mm, dotted.
      return {circle(0.6, false, kBlack, 0.2), circle(0.15, true)};
    case PointSign::Tree:
      // A crown of 1.4 mm on a stem standing on the point.
      return {circle(0.7, false, kBlack, 0.18), polyline({{0, 0}, {0, 0.9}}), circle(0.15, true)};
    case PointSign::SpotHeight:
      // A filled dot of 0.6 mm.
      return {circle(0.3, true)};
    case PointSign::FreeStation:
      // A square of 1.8 mm standing on its corner, with a cross and a dot.
      return {polygon({{0, -1.0}, {1.0, 0}, {0, 1.0}, {-1.0, 0}}, false, kFreeStationGreen, 0.2),
              polyline({{-0.5, 0}, {0.5, 0}}, kFreeStationGreen, 0.15),
              polyline({{0, -0.5}, {0, 0.5}}, kFreeStationGreen, 0.15), circle(0.15, true, kFreeStationGreen)};
  }
  return {};
}

}  // namespace

PointSign signOfName(std::string_view name) {
  std::string key = linework::upperCase(linework::trimmed(name));
  std::replace(key.begin(), key.end(), '_', ' ');
  std::replace(key.begin(), key.end(), '-', ' ');
  struct Row {
    const char* name;
    PointSign sign;
  };
  static constexpr Row kNames[] = {
      {"СТАНЦИЯ", PointSign::Station},
      {"ПУНКТ", PointSign::ControlPoint},
      {"ОПОРНЫЙ ПУНКТ", PointSign::ControlPoint},
      {"КОЛОДЕЦ", PointSign::Manhole},
      {"ЛЮК", PointSign::Manhole},
      {"СТОЛБ", PointSign::Pole},
      {"ОПОРА", PointSign::Pole},
      {"ДЕРЕВО", PointSign::Tree},
      {"ОТМЕТКА", PointSign::SpotHeight},
      {"ОТМЕТКА ЗЕМЛИ", PointSign::SpotHeight},
  };
  for (const Row& row : kNames)
    if (key == row.name) return row.sign;
  return PointSign::None;
}

const std::vector<SignPart>& signParts(PointSign sign) {
  static const std::vector<SignPart> kParts[] = {
      partsOf(PointSign::None),       partsOf(PointSign::Station),     partsOf(PointSign::ControlPoint),
      partsOf(PointSign::Manhole),    partsOf(PointSign::Pole),        partsOf(PointSign::Tree),
      partsOf(PointSign::SpotHeight), partsOf(PointSign::FreeStation),
  };
  return kParts[static_cast<int>(sign)];
}

double signHalfSize(PointSign sign) {
  double half = 0;
  for (const SignPart& part : signParts(sign)) {
    const double grow = part.filled ? 0 : part.widthMm / 2;
    for (const PagePoint& p : part.points) {
      const double reach = part.shape == Shape::Circle ? part.radiusMm : 0;
      half = std::max({half, std::abs(p.column) + reach + grow, std::abs(p.row) + reach + grow});
    }
  }
  return half;
}

}  // namespace tessarel::map
