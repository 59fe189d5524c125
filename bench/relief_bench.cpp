// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "relief_bench.h"

#include <cmath>
#include <random>

#include "map/terrain/relief.h"

namespace tessarel::bench {
namespace {

double ground(double x, double y) {
  return 150 + 12 * std::sin(x / 170) * std::cos(y / 230) + 8 * std::sin((x + y) / 90) + 0.004 * x;
}

}  // namespace

map::TerrainInput generateTerrain(std::size_t points, std::size_t segments) {
  std::mt19937_64 random(26);
  std::uniform_real_distribution<double> unit(0, 1);
  const double side = std::sqrt(40.0 * static_cast<double>(points));
  map::TerrainInput input;
  input.maxSideM = 50;
  input.points.reserve(points);
  for (std::size_t i = 0; i < points; ++i) {
    const double x = side * unit(random), y = side * unit(random);
    input.points.push_back({"", x, y, ground(x, y), true});
  }
  constexpr std::size_t kSegmentsALine = 100;
  const std::size_t lines = (segments + kSegmentsALine - 1) / kSegmentsALine;
  for (std::size_t l = 0; l < lines; ++l) {
    // Alternate lines run roughly north and roughly east, with a wobble.
    const bool north = l % 2 == 0;
    const double at = side * (0.05 + 0.9 * unit(random));
    const double slant = 0.2 * (unit(random) - 0.5);
    map::Breakline line;
    const std::size_t count = std::min(kSegmentsALine, segments - l * kSegmentsALine);
    for (std::size_t v = 0; v <= count; ++v) {
      const double s = side * (0.02 + 0.96 * static_cast<double>(v) / static_cast<double>(kSegmentsALine));
      const double across = at + slant * s + 3 * std::sin(s / 25);
      const double x = north ? s : across, y = north ? across : s;
      line.vertices.push_back({x, y, ground(x, y) - 0.3});
    }
    input.breaklines.push_back(std::move(line));
  }
  return input;
}

std::size_t runRelief(const map::TerrainInput& input) {
  return map::computeRelief(input, {0.5, false}).contours.contours.size();
}

}  // namespace tessarel::bench
