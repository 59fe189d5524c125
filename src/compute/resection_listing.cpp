// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/resection_listing.h"

#include "base/messages.h"
#include "base/working_files.h"
#include "compute/listing_fields.h"
#include "formats/coordinate_list.h"
#include "formats/fields.h"
#include "formats/text_reader.h"

namespace tessarel {
namespace {

Row& readAngle(Row& row, const DmsReading& a, std::size_t wd, std::size_t wm, std::size_t ws) {
  return angleFields(row, a.degrees, a.minutes, a.seconds, wd, wm, ws);
}

}  // namespace

void addResectionBlock(files::LineSink& listing, const ResectionTask& task, const Point& mark,
                       const Point& reflector, const ResectedStation& result) {
  const ResectionMeasurement& m = task.measured;
  // One row is reused for the block's lines: no allocation per line.
  Row row;
  listing.add(ruleLine());
  listing.add(row.name(task.markName)
                  .literal("   0 00 00")
                  .number(mark.x, 60, 3)
                  .number(mark.y, 12, 3)
                  .number(mark.h, 9, 3)
                  .view());

  const Dms a = DegreesToDms(result.markToReflector.angleDeg);
  row.clear().literal("         A=");
  angleFields(row, a.degrees, a.minutes, a.seconds, 3, 3, 3)
      .literal("; Sg=")
      .number(result.markToReflector.distanceM, 10, 3);
  listing.add(row.view());

  row.clear().name(task.reflectorName);
  readAngle(row, m.angle, 4, 3, 3).number(m.slopeDistanceM, 10, 3).number(m.targetHeightM, 7, 3);
  readAngle(row, m.zenith, 4, 4, 4).number(reflector.x, 31, 3).number(reflector.y, 12, 3).number(reflector.h, 9, 3);
  listing.add(row.view());
  listing.add(ruleLine());

  row.clear().name(task.stationName).number(m.instrumentHeightM, 7, 3);
  readAngle(row, m.zeroPlace, 5, 3, 3)
      .number(result.horizontalDistanceM, 31, 3)
      .number(result.heightDifferenceM, 9, 3)
      .number(result.station.x, 12, 3)
      .number(result.station.y, 12, 3)
      .number(result.station.h, 9, 3);
  listing.add(row.view());
}

std::vector<std::string> resectionClosingLines(std::size_t stations) {
  return {
      "--",
      Row().literal(inListingCodePage(msg::kListingResected)).number(static_cast<double>(stations), 5, 0).str()};
}

}  // namespace tessarel
