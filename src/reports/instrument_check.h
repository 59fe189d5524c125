// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The survey's points against the coordinates the instrument computed for
// them in the field (kept by the raw import in PluzLeicaInstr.txt). Both
// are computed from the same readings; what differs by more than a few
// millimetres was set up differently in the field and in the office: a
// wrong station or target height shows in H, a wrong station, backsight or
// orientation in X and Y.
//
// Differences are computed minus instrument, in metres. A point is over the
// tolerance when its plan difference sqrt(dX² + dY²) or its |dH| exceeds it.
// Names are compared without the blanks of their name fields.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/point.h"

namespace tessarel::instrument_check {

// The tolerance in plan and in height: ten times the millimetre both files
// are rounded to, and below what a height slip of a centimetre gives.
inline constexpr double kToleranceM = 0.010;

struct Difference {
  std::string name;
  double dX = 0, dY = 0, dH = 0;  // metres, computed minus instrument
  bool over = false;
};

struct Comparison {
  std::vector<Difference> compared;  // in the order of the computed points
  // The instrument's points the survey did not compute (by name, and the
  // later occurrences of a name computed fewer times).
  std::vector<std::string> notComputed;
  std::size_t overCount() const;
};

// Compares every computed point that the instrument's list names. A name
// that stands several times in both (sighted again) is compared occurrence
// by occurrence in order: its n-th computed point with its n-th instrument
// point; one computed more often than the instrument lists it is compared
// with its last. `toleranceM` >= 0.
Comparison compare(const std::vector<NamedPoint>& computed, const std::vector<NamedPoint>& instrument,
                   double toleranceM = kToleranceM);

// The list written beside the results: a title naming `instrumentFile` and
// the tolerance, a row per compared point, the counts and the points not
// computed. UTF-8; the caller converts for the file.
std::vector<std::string> listLines(const Comparison& comparison, std::string_view instrumentFile,
                                   double toleranceM = kToleranceM);

// What the survey's pane says: the counts, then a row per point over the
// tolerance and the points not computed.
std::vector<std::string> paneLines(const Comparison& comparison, std::string_view instrumentFile,
                                   double toleranceM = kToleranceM);

}  // namespace tessarel::instrument_check
