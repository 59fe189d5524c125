// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/line_work.h"

#include <cmath>

#include "map/linework/arc.h"

namespace tessarel::linework {

std::string lineLabel(const Line& line) {
  return line.instance.empty() ? line.code : line.code + "." + line.instance;
}

double planLength(const Line& line) {
  const std::vector<LineVertex>& v = line.vertices;
  double length = 0;
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    length += segmentLength(v[i].position, v[i + 1].position, v[i].bulge);
  if (line.closed && v.size() > 1) length += segmentLength(v.back().position, v.front().position, v.back().bulge);
  return length;
}

double planArea(const Line& line) {
  const std::vector<LineVertex>& v = line.vertices;
  if (!line.closed || v.size() < 3) return 0;
  // The shoelace in CAD axes (east, north), counterclockwise positive, plus
  // the part each arc adds to or takes from its chord's polygon.
  double twice = 0, arcs = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const LineVertex& a = v[i];
    const LineVertex& b = v[(i + 1) % v.size()];
    twice += a.position.y * b.position.x - b.position.y * a.position.x;
    arcs += segmentBulgeArea(a.position, b.position, a.bulge);
  }
  return std::fabs(twice / 2 + arcs);
}

}  // namespace tessarel::linework
