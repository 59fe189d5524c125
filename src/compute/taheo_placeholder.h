// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The placeholder record that the survey's list Taheo starts with as a run
// begins. The survey searches it after the catalog and before the points
// computed later, like any record of the file: a station or orientation
// point named "jkt" finds it. The survey, its control report and the results
// read back for export all search it in that place.

#include <string>
#include <vector>

#include "formats/point.h"

namespace tessarel::taheo {

// The name field of the placeholder record and its coordinates, in metres.
inline const std::string kPlaceholderName = "     jkt";
inline constexpr Point kPlaceholderPoint{555, 555, 555};

// Taheo as a run begins: a count line and the placeholder record.
inline const std::vector<std::string> kInitialLines = {"     111", "     jkt  555 555 555"};

}  // namespace tessarel::taheo
