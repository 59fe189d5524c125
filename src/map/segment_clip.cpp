// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/segment_clip.h"

#include <algorithm>

namespace tessarel::map {

bool clipParameters(const PagePoint& a, const PagePoint& b, const PageBox& box, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dc = b.column - a.column, dr = b.row - a.row;
  const double p[4] = {-dc, dc, -dr, dr};
  const double q[4] = {a.column - box.left, box.right() - a.column, a.row - box.top, box.bottom() - a.row};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace tessarel::map
