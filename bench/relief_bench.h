// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The relief's figure: a generated job of N ground points and S breakline
// segments triangulated and contoured at 0.5 m.

#include <cstddef>

#include "map/terrain/terrain_model.h"

namespace tessarel::bench {

// N points over a square sized for about 40 m^2 a point, on rolling ground
// some 40 m high; S segments in breaklines of 100 segments each, running
// across the square in both directions (so they cross each other), their
// vertices on the same ground. Fixed seed: the same job every run.
map::TerrainInput generateTerrain(std::size_t points, std::size_t segments);

// Builds the model and traces the contours at 0.5 m; the number of contours.
std::size_t runRelief(const map::TerrainInput& input);

}  // namespace tessarel::bench
