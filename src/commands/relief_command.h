// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// "Рельеф…": the terrain model and contours of the points of the run, read
// back from the working files. The window's dialog and the runner's verb
// `relief INTERVAL [MAXSIDE]` fill a ReliefRequest and run the same command
// (MainCommands::computeRelief); the relief is kept in MainCommands::relief for the
// export and the plan.

#include <string>

#include "map/results.h"
#include "map/terrain/terrain_model.h"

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

// The ground points of the results: the catalog points, stations, surveyed
// and resected points, with their names (UTF-8). Until the code table marks
// points as not ground, every point is ground, and there are no breaklines.
map::TerrainInput reliefInput(const map::Results& results, double maxSideM);

}  // namespace tessarel
