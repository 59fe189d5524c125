// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/survey_listing.h"

#include "base/messages.h"
#include "base/working_files.h"
#include "compute/listing_fields.h"
#include "formats/coordinate_list.h"
#include "formats/fields.h"
#include "formats/text_reader.h"
#include "formats/words.h"

namespace tessarel {
namespace {

// A known point's line of the header: name, then X, Y and H under the
// columns of the rows.
std::string knownPointLine(std::string_view name, const Point& p) {
  return Row().name(name).number(p.x, 70, 3).number(p.y, 12, 3).number(p.h, 9, 3).str();
}

}  // namespace

ListingLines stationHeaderLines(const StationHeader& header, const StationSetup& setup) {
  const Dms a = DegreesToDms(setup.orientation.angleDeg);
  Row orientation;
  orientation.literal("         A=");
  angleFields(orientation, a.degrees, a.minutes, a.seconds, 3, 3, 3)
      .literal("; Sg=")
      .number(setup.orientation.distanceM, 10, 3)
      .literal("; hpr.=")
      .number(setup.instrumentHeightM, 7, 3)
      .literal("; MO=");
  const DmsReading& mo = header.zeroPlace;
  angleFields(orientation, mo.degrees, mo.minutes, mo.seconds, 3, 3, 3);
  return {std::string(ruleLine()), knownPointLine(header.stationName, setup.station), std::move(orientation).str(),
          knownPointLine(header.orientationName, header.orientationPoint), std::string(ruleLine())};
}

Row& observationLine(Row& line, std::string_view pointName, const Observation& row, const SightedPoint& result) {
  const Dms v = DegreesToDms(result.elevationDeg);
  line.clear().name(pointName);
  angleFields(line, row.horizontal.degrees, row.horizontal.minutes, row.horizontal.seconds, 4, 3, 3)
      .number(row.slopeDistanceM, 10, 3)
      .number(row.targetHeightM, 7, 3);
  angleFields(line, v.degrees, v.minutes, v.seconds, 5, 4, 4)
      .number(result.horizontalDistanceM, 10, 3)
      .number(result.heightDifferenceM, 8, 3)
      .number(result.point.x, 12, 3)
      .number(result.point.y, 12, 3)
      .number(result.point.h, 9, 3);
  return line;
}

ListingLines surveyEndLines(std::size_t stations, std::size_t points) {
  return {
      "--",
      Row().literal(inListingCodePage(msg::kListingStations)).number(static_cast<double>(stations), 5, 0).str(),
      Row().literal(inListingCodePage(msg::kListingPoints)).number(static_cast<double>(points), 8, 0).str()};
}

}  // namespace tessarel
