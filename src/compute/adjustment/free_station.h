// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The free station: an instrument set up anywhere, its position and the
// orientation of its horizontal circle found by least squares from the rows
// to known points.
//
// The model
//   Unknowns: the station's X, Y (metres) and the orientation ω, the
//   directional angle of the circle's zero, so that α = ГУ + ω.
//   Each row to a known point K gives
//     a direction    r = α(S→K) − ω,          weight 1/σ_r²  (σ_r in seconds)
//     a distance     d = |S K| = S·cos v,      weight 1/σ_d², σ_d = a + b·d/1000 mm,
//   the distance only when the slope distance S > 0 (S = 0 is a direction
//   only); v = МО − ВУ as in the survey.
//   Gauss–Newton on the exact equations (the Jacobian evaluated anew at each
//   step) until both coordinate corrections are below 0.01 mm; full π. The
//   start comes from a closed form over all rows at once (see
//   free_station_start.h), so it does not depend on the order of the rows.
//   Redundancy r = n − 3. With r > 0, σ0 = √(vᵀPv / r) and the covariance of
//   the unknowns is σ0²·Qxx (a posteriori); with r = 0 it is Qxx (σ0 = 1).
//   Standardised residual w = v / √Qvv, Qvv = P⁻¹ − A·Qxx·Aᵀ; the
//   observation with the largest |w| above 3.29 is the one marked as a
//   likely blunder (data snooping: one mark a station).
//   Height: H = Σ p·(H_K − dh_K) / Σ p, p = 1/d², dh = i − h + S·sin v; for
//   a direction-only row dh = i − h + d·tan v with d the adjusted horizontal
//   distance to K. mH is the standard error of that weighted mean, from the
//   spread of the heights, when two or more heights are averaged.
//   Residuals are adjusted minus observed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/observation.h"
#include "formats/point.h"

namespace tessarel {

// One row of the station to a known point.
struct FreeStationSighting {
  std::string target;  // the known point's name, as the field file gives it
  Point known;         // its X, Y, H from the catalog or computed before
  Observation row;     // ГУ, slope distance (0: direction only), target height, ВУ
};

struct FreeStationSetup {
  std::vector<FreeStationSighting> sightings;
  double instrumentHeightM = 0;  // i
  double zeroPlaceDeg = 0;       // МО
};

// The a-priori errors of the observations.
struct FreeStationErrors {
  double directionSec = 5;  // σ_r, one direction, seconds
  double distanceMm = 2;    // a, mm
  double distancePpm = 2;   // b, mm per km of horizontal distance
};

enum class FreeStationFailure {
  None,
  TooFewObservations,  // fewer than 3 observations
  DangerCircle,        // the normal matrix is singular: station on the circle through the known points
  Collinear,           // the normal matrix is singular: every known point on one line through the station
  NoConvergence,       // the iterations did not settle, or a value given is not a finite number
};

enum class FreeStationObservationKind { Direction, Distance };

// One observation as adjusted.
struct FreeStationObservation {
  std::size_t sighting = 0;  // index into FreeStationSetup::sightings
  FreeStationObservationKind kind = FreeStationObservationKind::Direction;
  double observed = 0;      // direction: ГУ in degrees [0, 360); distance: d in metres
  double adjusted = 0;      // the same after the adjustment
  double residual = 0;      // adjusted − observed: seconds for a direction, mm for a distance
  std::optional<double> w;  // standardised residual; none where the observation has no redundancy
  bool blunder = false;     // the one observation marked as a likely blunder
};

struct FreeStationResult {
  FreeStationFailure failure = FreeStationFailure::None;
  Point station;                     // X, Y, H, metres
  double orientationDeg = 0;         // ω, [0, 360)
  double mXM = 0, mYM = 0, mPM = 0;  // standard errors of the position, metres
  double covarianceXYM2 = 0;         // covariance of X and Y, m²
  double mOrientationSec = 0;        // standard error of ω, seconds
  std::optional<double> mHM;         // from the spread of two or more heights
  double ellipseMajorM = 0;          // standard error ellipse: semi-axes, metres
  double ellipseMinorM = 0;
  double ellipseDirectionDeg = 0;                    // directional angle of the major axis, [0, 180)
  int redundancy = 0;                                // n − 3
  std::optional<double> sigma0;                      // a-posteriori σ0, when redundancy > 0
  std::vector<FreeStationObservation> observations;  // per sighting: direction, then its distance
  std::optional<std::size_t> blunder;                // index into observations of the marked one
  int iterations = 0;
};

// Critical value of |w| for the data-snooping rule (α0 = 0.1 %, two-sided).
inline constexpr double kBlunderCriticalW = 3.29;

// The adjusted station. Never throws for any numbers given: a failure is
// returned in `failure` with nothing else filled in. Sightings of the same
// known point twice are taken as given (the caller refuses them).
FreeStationResult adjustFreeStation(const FreeStationSetup& setup, const FreeStationErrors& errors);

}  // namespace tessarel
