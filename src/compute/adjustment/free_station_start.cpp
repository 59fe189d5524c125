// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/adjustment/free_station_start.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>

#include "formats/angles.h"

namespace tessarel {

namespace {

using Complex = std::complex<double>;

// A singular value below this part of the largest counts as zero.
constexpr double kRankTolerance = 1e-9;

struct LinearSystem {
  Eigen::MatrixXd m;  // columns: Re q, Im q, Re p, Im p
  Eigen::VectorXd rhs;
  bool hasDistances = false;
};

// The equations, with the known points moved by `centre` so that the
// numbers stay small.
LinearSystem buildSystem(const std::vector<StartSighting>& rows, Complex centre) {
  int count = 0;
  for (const StartSighting& r : rows) count += r.distanceM > 0 ? 2 : 1;
  LinearSystem s;
  // At least four rows so that the SVD gives all four right singular vectors.
  s.m = Eigen::MatrixXd::Zero(std::max(count, 4), 4);
  s.rhs = Eigen::VectorXd::Zero(std::max(count, 4));
  int i = 0;
  for (const StartSighting& r : rows) {
    const Complex b = std::polar(1.0, -r.directionRad);
    const Complex a = (Complex(r.x, r.y) - centre) * b;
    s.m.row(i++) << a.imag(), a.real(), -b.imag(), -b.real();
    if (r.distanceM > 0) {
      s.m.row(i) << a.real(), -a.imag(), -b.real(), b.imag();
      s.rhs(i++) = r.distanceM;
      s.hasDistances = true;
    }
  }
  return s;
}

// Station and orientation from (q, p); nothing when q is zero.
std::optional<StationStart> fromUnknowns(const Eigen::Vector4d& x, Complex centre) {
  const Complex q(x(0), x(1));
  const Complex p(x(2), x(3));
  if (std::abs(q) == 0) return std::nullopt;
  const Complex s = p / q + centre;
  double omega = -std::arg(q);
  if (omega < 0) omega += 2 * kPi;
  if (omega >= 2 * kPi) omega -= 2 * kPi;
  return StationStart{s.real(), s.imag(), omega};
}

// The horizontal distances the unknowns give to the points (the real parts
// of the equations, to a positive scale): the smallest and their sum.
struct Depths {
  double smallest = 0;
  double sum = 0;
};
Depths depths(const std::vector<StartSighting>& rows, const Eigen::Vector4d& x, Complex centre) {
  const Complex q(x(0), x(1));
  const Complex p(x(2), x(3));
  Depths d;
  bool first = true;
  for (const StartSighting& r : rows) {
    const Complex b = std::polar(1.0, -r.directionRad);
    const double e = ((Complex(r.x, r.y) - centre) * b * q - b * p).real();
    d.smallest = first ? e : std::min(d.smallest, e);
    d.sum += e;
    first = false;
  }
  return d;
}

}  // namespace

std::optional<StationStart> freeStationStart(const std::vector<StartSighting>& rows) {
  Complex centre(0, 0);
  for (const StartSighting& r : rows) centre += Complex(r.x, r.y);
  if (rows.empty()) return std::nullopt;
  centre /= static_cast<double>(rows.size());

  LinearSystem s = buildSystem(rows, centre);
  int equations = 0;
  for (const StartSighting& r : rows) equations += r.distanceM > 0 ? 2 : 1;
  if (equations < 3) return std::nullopt;

  // Columns scaled to unit length, so that the singular values compare.
  Eigen::Vector4d scale;
  for (int j = 0; j < 4; ++j) {
    const double n = s.m.col(j).norm();
    scale(j) = n > 0 ? 1 / n : 1;
  }
  const Eigen::MatrixXd scaled = s.m * scale.asDiagonal();
  if (!scaled.allFinite() || !s.rhs.allFinite()) return std::nullopt;
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(scaled, Eigen::ComputeFullU | Eigen::ComputeFullV);
  const Eigen::Vector4d sv = svd.singularValues().head<4>();
  if (!(sv(0) > 0)) return std::nullopt;
  const auto rankAtLeast = [&](int k) { return sv(k - 1) > kRankTolerance * sv(0); };
  const Eigen::Vector4d nullVector = scale.asDiagonal() * svd.matrixV().col(3);

  if (!s.hasDistances) {
    // Homogeneous: one direction of solutions, scaled to |q| = 1, turned so
    // that the points lie in front of the instrument.
    if (!rankAtLeast(3)) return std::nullopt;
    Eigen::Vector4d x = nullVector / std::hypot(nullVector(0), nullVector(1));
    if (depths(rows, x, centre).sum < 0) x = -x;
    return fromUnknowns(x, centre);
  }

  if (rankAtLeast(4)) {
    const Eigen::Vector4d y = svd.solve(s.rhs);
    return fromUnknowns(scale.asDiagonal() * y, centre);
  }
  if (!rankAtLeast(3)) return std::nullopt;

  // Three independent equations with a distance: the least-norm solution
  // plus t times the null vector, t such that |q| = 1. Two stations may fit
  // exactly; the one with every point in front of the instrument is taken,
  // and of two such the one nearer the known points.
  Eigen::Vector4d y0 = Eigen::Vector4d::Zero();
  const Eigen::VectorXd ub = svd.matrixU().transpose() * s.rhs;
  for (int k = 0; k < 3; ++k) y0 += ub(k) / sv(k) * svd.matrixV().col(k);
  const Eigen::Vector4d x0 = scale.asDiagonal() * y0;
  const double qa = nullVector.head<2>().squaredNorm();
  const double qb = 2 * x0.head<2>().dot(nullVector.head<2>());
  const double qc = x0.head<2>().squaredNorm() - 1;
  const double disc = qb * qb - 4 * qa * qc;
  std::vector<double> roots;
  if (disc >= 0) {
    roots = {(-qb - std::sqrt(disc)) / (2 * qa), (-qb + std::sqrt(disc)) / (2 * qa)};
  } else {
    roots = {-qb / (2 * qa)};
  }
  std::optional<StationStart> best;
  double bestDistance = 0;
  for (double t : roots) {
    const Eigen::Vector4d x = x0 + t * nullVector;
    if (!(depths(rows, x, centre).smallest > 0)) continue;
    const std::optional<StationStart> start = fromUnknowns(x, centre);
    if (!start) continue;
    const double d = std::abs(Complex(start->x, start->y) - centre);
    if (!best || d < bestDistance) {
      best = start;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace tessarel
