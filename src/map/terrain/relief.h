// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A relief as the plan and the export take it: the terrain model and its
// contours, computed together from one set of inputs.

#include "map/terrain/contour_labels.h"
#include "map/terrain/contours.h"
#include "map/terrain/terrain_model.h"

namespace tessarel::map {

struct Relief {
  TerrainModel terrain;
  ContourSet contours;
  std::size_t breaklines = 0;  // breaklines given (their segments: terrain.breaklineSegments)

  const std::vector<Contour>& contourLines() const { return contours.contours; }
  // Where the index contours' heights go on a sheet at 1:scaleDenominator.
  std::vector<ContourLabel> labels(double scaleDenominator) const {
    return placeContourLabels(contours, scaleDenominator);
  }
};

// Builds the model and traces its contours. Throws std::invalid_argument for
// an interval that is not one of kContourIntervals.
inline Relief computeRelief(const TerrainInput& input, const ContourOptions& options) {
  Relief relief;
  relief.terrain = buildTerrain(input);
  relief.contours = traceContours(relief.terrain, options);
  relief.breaklines = input.breaklines.size();
  return relief;
}

}  // namespace tessarel::map
