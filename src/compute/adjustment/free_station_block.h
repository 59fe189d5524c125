// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A free station block of the field file: the orientation line is the single
// character `*`, the station is a new point, and its rows to points the
// survey's lookup finds (catalog first, then points computed before) are the
// observations of the adjustment (free_station.h). The survey, its control
// report and the results read back all take a block through here, so the
// three agree on what a free station is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/adjustment/free_station.h"
#include "compute/known_points.h"
#include "compute/survey.h"
#include "formats/field_file_reader.h"

namespace tessarel {

// True for a block whose orientation name field is `*` (padding aside).
bool isFreeStation(const FieldStation& read);

// The rows of a free station block that are directions only to known points
// (slope distance 0, the point found by `known` as it stands before the
// block): observations of the adjustment and nothing else. They fix no
// position, so they give no point: computed "as usual" they would put the
// known point's name on the station's position.
std::vector<bool> directionOnlyRows(const std::vector<FieldRow>& rows, const KnownPoints& known);

// The rows of a free station block that are the observations of its
// adjustment: the first row to each point that `known` finds (as it stands
// before the block), in the order of the rows. A known point sighted again
// is observed by its first row only. adjustFreeStationBlock takes these
// rows (FreeStationBlock::rowOfSighting) unless it refuses the block; the
// results read back take them for the adjustment's sight lines. May throw
// ReadError from the lookup (see KnownPoints::find).
std::vector<std::size_t> adjustmentRows(const std::vector<FieldRow>& rows, const KnownPoints& known);

struct FreeStationBlock {
  FreeStationSetup setup;                  // the sightings of known points
  std::vector<bool> directionOnly;         // per row, see directionOnlyRows
  std::vector<std::size_t> rowOfSighting;  // each sighting's index among the block's rows
  FreeStationResult result;
  // The message that refuses the block (file, line, point); empty when computed.
  std::string refusal;
  // Messages that do not refuse it: a known point sighted twice, a likely blunder.
  std::vector<std::string> notes;

  bool computed() const { return refusal.empty(); }
};

// The block adjusted. `fileName` names the field file in messages. Rows of
// a known point sighted again after its first row are left out of the
// adjustment (a note says which row is used). Refused: a station name that
// `known` finds, a row to a known point with |v| > 45°, too few
// observations, a geometry that fixes no station. May throw ReadError from
// the lookup (an unreadable catalog record, see KnownPoints::find).
FreeStationBlock adjustFreeStationBlock(std::string_view fileName, const FieldStation& read,
                                        const std::vector<FieldRow>& rows, const KnownPoints& known,
                                        const FreeStationErrors& errors);

// The station as set up for its rows: the adjusted position, A = ω and no
// orientation point (Sg = 0).
StationSetup freeStationSetup(const FieldStation& read, const FreeStationResult& result);

}  // namespace tessarel
