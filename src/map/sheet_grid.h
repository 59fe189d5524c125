// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The sheets of a plan at a scale: the ground is cut into a regular grid of
// sheets, each showing the ground a map frame of the paper covers (a 50 x 50
// cm frame at 1:500 shows 250 x 250 m). The grid's corners lie at multiples
// of a sheet's ground size unless the user sets a corner. Only sheets that
// hold a mark, a piece of the line work or of a contour are kept (a sight
// or an orientation line alone does not keep a sheet); they are numbered 1, 2, ... in reading order (the
// northern row first, each row from west to east), and each knows the
// numbers of its four neighbours that are kept.
//
// Every mark lies on exactly one sheet: a sheet holds its south and west
// edges, its neighbours the north and east ones.

#include <cstddef>
#include <optional>
#include <vector>

#include "map/plan_model.h"

namespace tessarel::map {

// A plane point: X north, Y east, m.
struct PlanPoint {
  double x = 0;
  double y = 0;
};

struct GridSheet {
  int number = 0;                 // 1..
  long long row = 0, column = 0;  // in the grid: row grows northwards, column eastwards
  PlanBounds extent;              // the ground the sheet's map shows, m
  // The neighbours' numbers; 0 where that sheet holds nothing.
  int north = 0, south = 0, east = 0, west = 0;
  std::vector<std::size_t> marks;  // indexes into PlanModel::marks(); empty on a sheet of lines only
};

// The ground one sheet shows, m: a map frame of widthMm x heightMm at 1:scale.
struct SheetGround {
  double east = 0;   // west-east side, m
  double north = 0;  // south-north side, m
};
SheetGround sheetGround(double scale, double widthMm, double heightMm);

// The kept sheets of `model` at 1:`scale` (scale > 0, widthMm, heightMm > 0)
// in the order of their numbers. `corner` is the south-west corner of one
// sheet of the grid; nothing: corners at multiples of the sheet's ground size.
std::vector<GridSheet> sheetGrid(const PlanModel& model, double scale, double widthMm, double heightMm,
                                 std::optional<PlanPoint> corner = std::nullopt);

// The sheet of the grid that holds the plane point `at` (kept or not); its
// number is 0 when it holds nothing.
GridSheet sheetAt(const std::vector<GridSheet>& kept, PlanPoint at, double scale, double widthMm,
                  double heightMm, std::optional<PlanPoint> corner = std::nullopt);

}  // namespace tessarel::map
