// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A survey job made from known ground: the readings a total station would
// take on it, and the coordinates the survey must give back from them.
//
// Station A (1000, 2000, 100) sights the backsight B (1100, 2000, 101.5)
// reading 10° on it, then P1, P2 in both faces and P3; the free station
// FREE, truly at (1050, 2080, 99.7), sights A and B and the point P4. The
// readings at A are whole multiples of 0.9° (whole 0.0001 gon, whole
// seconds) and whole millimetres, which every format writes exactly.

#include <map>
#include <string>

#include "formats/point.h"
#include "formats/raw/raw_records.h"

namespace tessarel::raw::testing {

struct SurveyJob {
  RawFile raw;                            // the records, in the order an instrument records them
  std::map<std::string, Point> catalog;   // the control points the office has: A and B
  std::map<std::string, Point> surveyed;  // what every sighted point must come out as
};

// `freeStation`: with the set-up FREE (it needs a format that records the
// coordinates of the points it sights).
SurveyJob surveyJob(bool freeStation);

}  // namespace tessarel::raw::testing
