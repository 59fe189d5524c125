// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/adjustment/free_station_block.h"

#include <algorithm>
#include <cmath>

#include "compute/adjustment/free_station_messages.h"
#include "formats/fields.h"
#include "formats/words.h"

namespace tessarel {

namespace {

constexpr double kSteepestDeg = 45;

}  // namespace

std::vector<bool> directionOnlyRows(const std::vector<FieldRow>& rows, const KnownPoints& known) {
  std::vector<bool> only(rows.size(), false);
  for (std::size_t i = 0; i < rows.size(); ++i)
    only[i] = rows[i].observation.slopeDistanceM == 0 && known.find(padLeft(rows[i].nameField, kNameWidth));
  return only;
}

std::vector<std::size_t> adjustmentRows(const std::vector<FieldRow>& rows, const KnownPoints& known) {
  std::vector<std::size_t> used;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string nameField = padLeft(rows[i].nameField, kNameWidth);
    if (!known.find(nameField)) continue;
    const bool again = std::any_of(used.begin(), used.end(), [&](std::size_t first) {
      return padLeft(rows[first].nameField, kNameWidth) == nameField;
    });
    if (!again) used.push_back(i);
  }
  return used;
}

bool isFreeStation(const FieldStation& read) { return trim(read.orientationNameField) == msg::kFreeStationMark; }

FreeStationBlock adjustFreeStationBlock(std::string_view fileName, const FieldStation& read,
                                        const std::vector<FieldRow>& rows, const KnownPoints& known,
                                        const FreeStationErrors& errors) {
  FreeStationBlock block;
  const std::string station = trim(read.nameField);
  if (known.find(padLeft(read.nameField, kNameWidth))) {
    block.refusal = msg::freeStationKnown(fileName, read.line, station);
    return block;
  }
  block.directionOnly = directionOnlyRows(rows, known);
  block.setup.instrumentHeightM = read.instrumentHeightM;
  block.setup.zeroPlaceDeg = read.zeroPlace.decimalDegrees();
  std::size_t observations = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    const std::string nameField = padLeft(row.nameField, kNameWidth);
    const KnownPoint k = known.find(nameField);
    if (!k) continue;
    bool again = false;
    for (std::size_t s = 0; s < block.rowOfSighting.size() && !again; ++s) {
      const FieldRow& first = rows[block.rowOfSighting[s]];
      if (padLeft(first.nameField, kNameWidth) != nameField) continue;
      block.notes.push_back(msg::freeStationTwice(fileName, row.line, trim(row.nameField), first.line));
      again = true;
    }
    if (again) continue;
    const double v = block.setup.zeroPlaceDeg - row.observation.vertical.decimalDegrees();
    if (!(std::abs(v) <= kSteepestDeg)) {
      block.refusal = msg::freeStationSteep(fileName, row.line, trim(row.nameField), station);
      return block;
    }
    block.setup.sightings.push_back({trim(row.nameField), *k.point, row.observation});
    block.rowOfSighting.push_back(i);
    observations += row.observation.slopeDistanceM > 0 ? 2 : 1;
  }
  if (observations < 3) {
    block.refusal = msg::freeStationTooFew(fileName, read.line, station, observations);
    return block;
  }

  block.result = adjustFreeStation(block.setup, errors);
  switch (block.result.failure) {
    case FreeStationFailure::None:
      break;
    case FreeStationFailure::TooFewObservations:
      block.refusal = msg::freeStationTooFew(fileName, read.line, station, observations);
      return block;
    case FreeStationFailure::DangerCircle:
      block.refusal = msg::freeStationDangerCircle(fileName, read.line, station);
      return block;
    case FreeStationFailure::Collinear:
      block.refusal = msg::freeStationCollinear(fileName, read.line, station);
      return block;
    case FreeStationFailure::NoConvergence:
      block.refusal = msg::freeStationNoConvergence(fileName, read.line, station);
      return block;
  }
  if (block.result.blunder) {
    const FreeStationObservation& o = block.result.observations[*block.result.blunder];
    const FieldRow& row = rows[block.rowOfSighting[o.sighting]];
    block.notes.push_back(msg::freeStationBlunder(fileName, row.line, trim(row.nameField),
                                                  o.kind == FreeStationObservationKind::Distance, station));
  }
  return block;
}

StationSetup freeStationSetup(const FieldStation& read, const FreeStationResult& result) {
  StationSetup setup;
  setup.station = result.station;
  setup.instrumentHeightM = read.instrumentHeightM;
  setup.zeroPlaceDeg = read.zeroPlace.decimalDegrees();
  setup.orientation = {result.orientationDeg, 0};
  return setup;
}

}  // namespace tessarel
