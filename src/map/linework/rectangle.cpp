// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/rectangle.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

namespace tessarel::linework {

std::optional<SquaredRectangle> squareRectangle(const Point& a, const Point& b, const Point& c) {
  const double ax = a.x - b.x, ay = a.y - b.y, cx = c.x - b.x, cy = c.y - b.y;
  const double sideA = std::hypot(ax, ay), sideC = std::hypot(cx, cy);
  const double turn = ax * cy - ay * cx;
  if (sideA == 0 || sideC == 0 || std::fabs(turn) <= 1e-6 * sideA * sideC) return std::nullopt;
  // Which side of b-a the corner c lies on.
  const double s = turn > 0 ? 1 : -1;

  // Unknowns: the corner B' (p, q), the direction t of its side towards A',
  // and the two side lengths. Fitted corners:
  //   A' = B' + lenA (cos t, sin t),  C' = B' + lenC s (-sin t, cos t).
  // Gauss-Newton from the measured corners; the model is nearly linear, so a
  // few steps reach the minimum to the last digit.
  Eigen::Matrix<double, 5, 1> u;
  u << b.x, b.y, std::atan2(ay, ax), sideA, sideC;
  const Eigen::Matrix<double, 6, 1> measured =
      (Eigen::Matrix<double, 6, 1>() << a.x, a.y, b.x, b.y, c.x, c.y).finished();
  auto fitted = [&](const Eigen::Matrix<double, 5, 1>& v) {
    const double ct = std::cos(v[2]), st = std::sin(v[2]);
    Eigen::Matrix<double, 6, 1> f;
    f << v[0] + v[3] * ct, v[1] + v[3] * st, v[0], v[1], v[0] - s * v[4] * st, v[1] + s * v[4] * ct;
    return f;
  };
  for (int step = 0; step < 20; ++step) {
    const double ct = std::cos(u[2]), st = std::sin(u[2]);
    Eigen::Matrix<double, 6, 5> J;
    J << 1, 0, -u[3] * st, ct, 0,          //
        0, 1, u[3] * ct, st, 0,            //
        1, 0, 0, 0, 0,                     //
        0, 1, 0, 0, 0,                     //
        1, 0, -s * u[4] * ct, 0, -s * st,  //
        0, 1, -s * u[4] * st, 0, s * ct;
    const Eigen::Matrix<double, 5, 1> du = J.colPivHouseholderQr().solve(measured - fitted(u));
    u += du;
    if (du.lpNorm<Eigen::Infinity>() < 1e-13 * (1 + sideA + sideC)) break;
  }

  const Eigen::Matrix<double, 6, 1> f = fitted(u);
  SquaredRectangle r;
  r.fittedA = Point{f[0], f[1], a.h};
  r.fittedB = Point{f[2], f[3], b.h};
  r.fittedC = Point{f[4], f[5], c.h};
  r.fourth = Point{f[0] + f[4] - f[2], f[1] + f[5] - f[3], a.h + c.h - b.h};
  r.residualM = std::max({std::hypot(f[0] - a.x, f[1] - a.y), std::hypot(f[2] - b.x, f[3] - b.y),
                          std::hypot(f[4] - c.x, f[5] - c.y)});
  return r;
}

}  // namespace tessarel::linework
