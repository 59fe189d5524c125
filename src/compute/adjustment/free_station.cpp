// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/adjustment/free_station.h"

#include <Eigen/Dense>
#include <cmath>

#include "compute/adjustment/free_station_start.h"
#include "formats/angles.h"

namespace tessarel {

namespace {

constexpr double kSecondsPerRadian = 180 * 3600 / kPi;
constexpr double kConvergedM = 0.00001;  // 0.01 mm
constexpr int kMaxIterations = 50;
// The normal matrix, scaled to a unit diagonal, counts as singular when its
// smallest eigenvalue is below this.
constexpr double kSingularEigenvalue = 1e-12;
// An observation whose redundancy number is below this has no w.
constexpr double kNoRedundancy = 1e-9;

// An angle in radians brought into (−π, π].
double wrapPi(double a) {
  a = std::remainder(a, 2 * kPi);
  return a == -kPi ? kPi : a;
}
double wrap2Pi(double a) {
  a = std::fmod(a, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  return a >= 2 * kPi ? 0 : a;
}

// One observation equation: its sighting, kind, observed value (radians or
// metres) and weight.
struct Equation {
  std::size_t sighting = 0;
  FreeStationObservationKind kind = FreeStationObservationKind::Direction;
  double observed = 0;
  double weight = 0;
};

double elevationRad(const FreeStationSetup& setup, const Observation& row) {
  return toRadians(setup.zeroPlaceDeg - row.vertical.decimalDegrees());
}

std::vector<Equation> equations(const FreeStationSetup& setup, const FreeStationErrors& errors) {
  const double sigmaR = errors.directionSec / kSecondsPerRadian;
  std::vector<Equation> eq;
  for (std::size_t i = 0; i < setup.sightings.size(); ++i) {
    const Observation& row = setup.sightings[i].row;
    eq.push_back({i, FreeStationObservationKind::Direction, wrap2Pi(toRadians(row.horizontal.decimalDegrees())),
                  1 / (sigmaR * sigmaR)});
    if (row.slopeDistanceM > 0) {
      const double d = row.slopeDistanceM * std::cos(elevationRad(setup, row));
      const double sigmaD = (errors.distanceMm + errors.distancePpm * d / 1000) / 1000;
      eq.push_back({i, FreeStationObservationKind::Distance, d, 1 / (sigmaD * sigmaD)});
    }
  }
  return eq;
}

struct Linearised {
  Eigen::MatrixXd a;         // n x 3: dX, dY, dω
  Eigen::VectorXd computed;  // the observations the unknowns give
  bool ok = true;            // false when the station falls on a known point
};

Linearised linearise(const FreeStationSetup& setup, const std::vector<Equation>& eq, const Eigen::Vector3d& x) {
  Linearised l;
  l.a.resize(static_cast<Eigen::Index>(eq.size()), 3);
  l.computed.resize(static_cast<Eigen::Index>(eq.size()));
  for (std::size_t k = 0; k < eq.size(); ++k) {
    const Point& known = setup.sightings[eq[k].sighting].known;
    const double dx = known.x - x(0);
    const double dy = known.y - x(1);
    const double d2 = dx * dx + dy * dy;
    const double d = std::sqrt(d2);
    if (!(d > 1e-6)) l.ok = false;
    const auto i = static_cast<Eigen::Index>(k);
    if (eq[k].kind == FreeStationObservationKind::Direction) {
      // r = atan2(dy, dx) − ω
      l.computed(i) = wrap2Pi(std::atan2(dy, dx) - x(2));
      l.a.row(i) << dy / d2, -dx / d2, -1;
    } else {
      l.computed(i) = d;
      l.a.row(i) << -dx / d, -dy / d, 0;
    }
  }
  return l;
}

// observed − computed, directions brought into (−π, π].
Eigen::VectorXd misclosures(const std::vector<Equation>& eq, const Linearised& l) {
  Eigen::VectorXd m(l.computed.size());
  for (std::size_t k = 0; k < eq.size(); ++k) {
    const auto i = static_cast<Eigen::Index>(k);
    const double diff = eq[k].observed - l.computed(i);
    m(i) = eq[k].kind == FreeStationObservationKind::Direction ? wrapPi(diff) : diff;
  }
  return m;
}

bool singular(const Eigen::Matrix3d& n) {
  if (!n.allFinite()) return true;
  Eigen::Vector3d s;
  for (int j = 0; j < 3; ++j) {
    if (!(n(j, j) > 0)) return true;
    s(j) = 1 / std::sqrt(n(j, j));
  }
  const Eigen::Matrix3d scaled = s.asDiagonal() * n * s.asDiagonal();
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eig(scaled, Eigen::EigenvaluesOnly);
  return !(eig.eigenvalues()(0) > kSingularEigenvalue);
}

// Singular geometry is "collinear" when every direction read is parallel to
// the others (the points lie on one line through the station), otherwise the
// station stands on the circle through the points.
FreeStationFailure singularKind(const std::vector<Equation>& eq) {
  const Equation* first = nullptr;
  for (const Equation& e : eq) {
    if (e.kind != FreeStationObservationKind::Direction) continue;
    if (!first) {
      first = &e;
    } else if (std::abs(std::sin(e.observed - first->observed)) > 1e-9) {
      return FreeStationFailure::DangerCircle;
    }
  }
  return FreeStationFailure::Collinear;
}

bool finite(const FreeStationSetup& setup) {
  if (!std::isfinite(setup.instrumentHeightM) || !std::isfinite(setup.zeroPlaceDeg)) return false;
  for (const FreeStationSighting& s : setup.sightings) {
    const Observation& o = s.row;
    for (double v : {s.known.x, s.known.y, s.known.h, o.horizontal.decimalDegrees(), o.slopeDistanceM,
                     o.targetHeightM, o.vertical.decimalDegrees()})
      if (!std::isfinite(v)) return false;
  }
  return true;
}

FreeStationResult failed(FreeStationFailure why) {
  FreeStationResult r;
  r.failure = why;
  return r;
}

// The station's height from every row, weighted by 1/d².
void stationHeight(const FreeStationSetup& setup, const Eigen::Vector3d& x, FreeStationResult& r) {
  double sumP = 0, sumPH = 0;
  std::vector<std::pair<double, double>> heights;  // (p, H)
  for (const FreeStationSighting& s : setup.sightings) {
    const double v = elevationRad(setup, s.row);
    double d = 0, dh = 0;
    if (s.row.slopeDistanceM > 0) {
      d = s.row.slopeDistanceM * std::cos(v);
      dh = setup.instrumentHeightM - s.row.targetHeightM + s.row.slopeDistanceM * std::sin(v);
    } else {
      d = std::hypot(s.known.x - x(0), s.known.y - x(1));
      dh = setup.instrumentHeightM - s.row.targetHeightM + d * std::tan(v);
    }
    const double p = 1 / (d * d);
    const double h = s.known.h - dh;
    heights.emplace_back(p, h);
    sumP += p;
    sumPH += p * h;
  }
  const double mean = sumPH / sumP;
  r.station.h = mean;
  if (heights.size() >= 2) {
    double sumPVV = 0;
    for (const auto& [p, h] : heights) sumPVV += p * (h - mean) * (h - mean);
    r.mHM = std::sqrt(sumPVV / (static_cast<double>(heights.size() - 1) * sumP));
  }
}

}  // namespace

FreeStationResult adjustFreeStation(const FreeStationSetup& setup, const FreeStationErrors& errors) {
  const std::vector<Equation> eq = equations(setup, errors);
  if (eq.size() < 3) return failed(FreeStationFailure::TooFewObservations);
  if (!finite(setup)) return failed(FreeStationFailure::NoConvergence);

  std::vector<StartSighting> startRows;
  for (const FreeStationSighting& s : setup.sightings) {
    const double d = s.row.slopeDistanceM > 0 ? s.row.slopeDistanceM * std::cos(elevationRad(setup, s.row)) : 0;
    startRows.push_back({s.known.x, s.known.y, toRadians(s.row.horizontal.decimalDegrees()), d});
  }
  const std::optional<StationStart> start = freeStationStart(startRows);
  if (!start) return failed(singularKind(eq));

  Eigen::VectorXd p(static_cast<Eigen::Index>(eq.size()));
  for (std::size_t k = 0; k < eq.size(); ++k) p(static_cast<Eigen::Index>(k)) = eq[k].weight;

  Eigen::Vector3d x(start->x, start->y, start->orientationRad);
  FreeStationResult r;
  bool converged = false;
  for (r.iterations = 1; r.iterations <= kMaxIterations; ++r.iterations) {
    const Linearised l = linearise(setup, eq, x);
    if (!l.ok) return failed(FreeStationFailure::NoConvergence);
    const Eigen::Matrix3d n = l.a.transpose() * p.asDiagonal() * l.a;
    if (singular(n)) return failed(singularKind(eq));
    const Eigen::Vector3d dx = n.ldlt().solve(l.a.transpose() * p.asDiagonal() * misclosures(eq, l));
    x += dx;
    x(2) = wrap2Pi(x(2));
    if (std::abs(dx(0)) < kConvergedM && std::abs(dx(1)) < kConvergedM) {
      converged = true;
      break;
    }
  }
  if (!converged) return failed(FreeStationFailure::NoConvergence);

  // The statistics at the solution.
  const Linearised l = linearise(setup, eq, x);
  if (!l.ok) return failed(FreeStationFailure::NoConvergence);
  const Eigen::Matrix3d n = l.a.transpose() * p.asDiagonal() * l.a;
  if (singular(n)) return failed(singularKind(eq));
  const Eigen::Matrix3d qxx = n.inverse();
  const Eigen::VectorXd v = -misclosures(eq, l);  // adjusted − observed

  r.station.x = x(0);
  r.station.y = x(1);
  r.orientationDeg = toDegrees(x(2));
  if (r.orientationDeg >= 360) r.orientationDeg -= 360;
  r.redundancy = static_cast<int>(eq.size()) - 3;
  double variance = 1;
  if (r.redundancy > 0) {
    const double vpv = v.dot(p.asDiagonal() * v);
    variance = vpv / r.redundancy;
    r.sigma0 = std::sqrt(variance);
  }
  const Eigen::Matrix3d cxx = variance * qxx;
  r.mXM = std::sqrt(cxx(0, 0));
  r.mYM = std::sqrt(cxx(1, 1));
  r.mPM = std::hypot(r.mXM, r.mYM);
  r.covarianceXYM2 = cxx(0, 1);
  r.mOrientationSec = std::sqrt(cxx(2, 2)) * kSecondsPerRadian;
  const double half = (cxx(0, 0) + cxx(1, 1)) / 2;
  const double root = std::hypot((cxx(0, 0) - cxx(1, 1)) / 2, cxx(0, 1));
  r.ellipseMajorM = std::sqrt(half + root);
  r.ellipseMinorM = std::sqrt(std::max(0.0, half - root));
  double theta = toDegrees(std::atan2(2 * cxx(0, 1), cxx(0, 0) - cxx(1, 1)) / 2);
  if (theta < 0) theta += 180;
  r.ellipseDirectionDeg = theta >= 180 ? theta - 180 : theta;

  double largestW = 0;
  for (std::size_t k = 0; k < eq.size(); ++k) {
    const auto i = static_cast<Eigen::Index>(k);
    FreeStationObservation o;
    o.sighting = eq[k].sighting;
    o.kind = eq[k].kind;
    const Eigen::RowVector3d ai = l.a.row(i);
    const double qvv = 1 / p(i) - ai * qxx * ai.transpose();
    if (r.redundancy > 0 && qvv * p(i) > kNoRedundancy) o.w = v(i) / std::sqrt(qvv);
    if (o.kind == FreeStationObservationKind::Direction) {
      o.observed = toDegrees(eq[k].observed);
      o.adjusted = toDegrees(l.computed(i));
      o.residual = v(i) * kSecondsPerRadian;
    } else {
      o.observed = eq[k].observed;
      o.adjusted = l.computed(i);
      o.residual = v(i) * 1000;
    }
    if (o.w && std::abs(*o.w) > kBlunderCriticalW && std::abs(*o.w) > largestW) {
      largestW = std::abs(*o.w);
      r.blunder = k;
    }
    r.observations.push_back(o);
  }
  if (r.blunder) r.observations[*r.blunder].blunder = true;

  stationHeight(setup, x, r);
  return r;
}

}  // namespace tessarel
