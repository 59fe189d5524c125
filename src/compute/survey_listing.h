// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The lines of the survey listing Taheo_Leica405.lst, 99 columns while the
// values fit: five header lines per station, one line per observation row,
// three end lines. The X, Y and H columns end at columns 78, 90 and 99 in the
// header lines and the rows alike. Lines are bytes in Windows-1251.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "compute/survey.h"
#include "formats/fields.h"
#include "formats/point.h"

namespace tessarel {

using ListingLines = std::vector<std::string>;

// The five header lines of a station.
struct StationHeader {
  std::string stationName;  // name fields
  std::string orientationName;
  Point orientationPoint;
  DmsReading zeroPlace;  // as read
};
ListingLines stationHeaderLines(const StationHeader& header, const StationSetup& setup);
// The same layout for a free station: its adjusted point, A = ω, Sg = 0, and
// the orientation line `*` with no coordinates.
ListingLines freeStationHeaderLines(const std::string& stationName, const DmsReading& zeroPlace,
                                    const StationSetup& setup);

// The line of one observation row, made in `line` (cleared first).
Row& observationLine(Row& line, std::string_view pointName, const Observation& row, const SightedPoint& result);

// "--", the station count and the point count.
ListingLines surveyEndLines(std::size_t stations, std::size_t points);

}  // namespace tessarel
