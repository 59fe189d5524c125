// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Start values of a free station in closed form, from all rows at once.
//
// With points as complex numbers z = X + iY (so that arg z is the
// directional angle, clockwise from X), a row to K at circle reading r says
//   (z_K − S)·e^(−iω)·e^(−ir) = d_K, a positive real number.
// Put q = e^(−iω) and p = S·q: the expression z_K·e^(−ir)·q − e^(−ir)·p is
// linear in (q, p). A direction asks its imaginary part to be 0, a distance
// asks its real part to be d_K. These are solved by least squares (an SVD);
// with directions only, or with fewer than four equations, the unknown scale
// is fixed by |q| = 1. The sums do not depend on the order of the rows, so
// neither does the start.

#include <optional>
#include <vector>

namespace tessarel {

struct StartSighting {
  double x = 0, y = 0;      // the known point, metres
  double directionRad = 0;  // circle reading
  double distanceM = 0;     // horizontal distance; 0 when not measured
};

struct StationStart {
  double x = 0, y = 0;
  double orientationRad = 0;  // ω, [0, 2π)
};

// Nothing when the rows do not fix the station: fewer than three equations,
// or a family of stations fits them (every point and the station on one
// line, or the station on the circle through the points).
std::optional<StationStart> freeStationStart(const std::vector<StartSighting>& rows);

}  // namespace tessarel
