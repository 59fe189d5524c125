// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Points that come under one name more than once: a station set up twice,
// a control point surveyed from two stations, a catalog point that is also
// a station. Repeats within 1 mm of the first, in plan and in height, are
// the same point and are taken once; a name whose repeats lie farther apart
// stands for two points, which a file that keeps one point a name (LandXML's
// CgPoints group, an instrument's job) cannot hold: such names are given
// back with every position they came with, never one of them chosen.

#include <string>
#include <vector>

#include "exchange/export_layers.h"

namespace tessarel::exchange {

// Within 1 mm of each other in plan (the distance in north and east) and in
// height.
bool samePosition(const GisPoint& a, const GisPoint& b);

// A name that came with positions farther apart than samePosition allows.
struct DifferingName {
  std::string name;                 // UTF-8
  std::vector<GisPoint> positions;  // each position it came with, apart from the ones before, in order
};

struct PointsOncePerName {
  std::vector<const ExportFeature*> kept;  // the first feature of each name, in the order met
  std::vector<std::string> repeated;       // names met again at the same position, in order, each once
  std::vector<DifferingName> differing;    // in the order met
};

// `features`: point features, the first vertex the position.
PointsOncePerName oncePerName(const std::vector<const ExportFeature*>& features);
// The features of one point layer.
PointsOncePerName oncePerName(const ExportLayer& layer);

// The differing names for a message: "\"ST1\" (X …, Y …, H … и X …, Y …, H …)",
// X north, Y east, to the millimetre, at most kListedNames of them; `unlisted`
// gets the number left out.
inline constexpr std::size_t kListedNames = 5;
std::vector<std::string> differingNamesText(const std::vector<DifferingName>& differing, std::size_t& unlisted);

}  // namespace tessarel::exchange
