// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// "Рельеф…": the terrain model and contours of the points of the run, read
// back from the working files. The window's dialog and the runner's verb
// `relief INTERVAL [MAXSIDE]` fill a ReliefRequest and run the same command
// (MainCommands::computeRelief); the relief is kept in MainCommands::relief for the
// export and the plan.

#include <cstddef>
#include <string>
#include <vector>

#include "map/results.h"
#include "map/terrain/terrain_model.h"

namespace tessarel::map {
struct Relief;
}

namespace tessarel {

inline constexpr double kDefaultMaxSideM = 50;  // at 1:500

struct ReliefRequest {
  std::string interval = "0.5";  // metres as typed: one of 0.1 0.25 0.5 1 2 5 (a comma is taken as a point)
  std::string maxSide;           // metres as typed; empty for kDefaultMaxSideM
  bool smooth = false;           // cut the contours' corners (never across a breakline)
};

// The interval of the request; a ConversionError naming the text when it is
// not one of the contour intervals.
double reliefInterval(const std::string& text);
// The maximum side; a ConversionError naming the text when it is not a
// positive number. Empty text: kDefaultMaxSideM.
double reliefMaxSide(const std::string& text);

struct SurveyCodes;

// A line of a code that the table marks as the boundary, and what became of it.
struct BoundaryLineUse {
  enum class Use {
    Taken,     // the first closed one: the edge of the model
    Open,      // not closed: no boundary
    NotFirst,  // closed, but another was taken before it
  };
  std::string label;          // as written in the field ("ГРС", "ГРС.1"), UTF-8
  std::size_t codesLine = 0;  // the line of the codes file that started it
  Use use = Use::Taken;
  std::size_t notGround = 0;  // its vertices left out as no ground (Taken only)
};

struct ReliefInput {
  map::TerrainInput terrain;
  // The line of the line work each of terrain.breaklines comes from, as the
  // report names it: "БОРД.1 (строка 5 файла PluzLeicaCodes.txt)". UTF-8.
  std::vector<std::string> breaklineNames;
  std::vector<BoundaryLineUse> boundaryLines;  // in the order the lines were started
};

// The points of the results (catalog points, stations, surveyed and
// resected points, with their names in UTF-8) and the breaklines of the
// survey's field codes, when `codes` is given (see surveyCodes):
//   - a point whose name the codes file gives a code that the code table
//     marks as not ground (roofs, tree tops, poles, hatches) is left out
//     (TerrainPoint::ground false), whatever its kind: a point of that
//     name is never taken as ground;
//   - every line of the line work whose code the table marks as a ground
//     breakline (kerbs, slope tops and bottoms, water edges, road edges)
//     is a breakline through its vertices, a closed one back to its first;
//     an arc is followed by its chords (its heights are known at its
//     measured points only); a vertex that is not ground (a line joined to
//     a pole) breaks the line into the pieces before and after it;
//   - the first closed line of a code that the table marks as the boundary
//     is the edge of the model (its arcs by their chords, its vertices that
//     are no ground left out); it is no breakline as well. Every other line
//     of a boundary code is listed in boundaryLines with the reason it was
//     not taken.
// Without codes every point is ground and there are no breaklines and no
// boundary line.
ReliefInput reliefInput(const map::Results& results, const SurveyCodes* codes, double maxSideM);

// The report of a relief computed from `input` (UTF-8 lines): points,
// points that are no ground, triangles, breaklines, contours and levels,
// the edge of the model and the lines of a boundary code, the conflicts of
// heights, the crossings of breaklines whose heights differ, each named by
// its lines.
std::vector<std::string> reliefReport(const ReliefInput& input, const map::Relief& relief, double maxSideM);

}  // namespace tessarel
