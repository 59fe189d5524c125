// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The legend's texts for the drawing's lines and signs, UTF-8.

#include "map/conventional_signs.h"

namespace tessarel::map::legend_text {

inline constexpr const char* kContours = "горизонтали";
inline constexpr const char* kIndexContours = "утолщенные горизонтали";

inline const char* signName(PointSign sign) {
  switch (sign) {
    case PointSign::Station:
      return "станция";
    case PointSign::ControlPoint:
      return "пункт опорной сети";
    case PointSign::Manhole:
      return "колодец, люк";
    case PointSign::Pole:
      return "столб, опора";
    case PointSign::Tree:
      return "дерево";
    case PointSign::SpotHeight:
      return "отметка земли";
    case PointSign::FreeStation:
      return "свободная станция";
    case PointSign::None:
      break;
  }
  return "";
}

}  // namespace tessarel::map::legend_text
