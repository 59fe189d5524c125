// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The layers of the export, built from the results of a run: plain values
// in the axes of CAD and GIS (first coordinate east), ready for any writer.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "exchange/export_request.h"
#include "formats/point.h"
#include "map/results.h"

namespace tessarel::exchange {

// The results read back live in the map layer; the export names them as its own.
using map::LineKind;
using map::PlacedPoint;
using map::PlanLine;
using map::PointKind;
using map::Results;

// A position in the axes of CAD and GIS programs, in metres: easting first.
struct GisPoint {
  double east = 0;
  double north = 0;
  double height = 0;
};

// Surveying axes (X north, Y east) to CAD/GIS axes: east = Y, north = X.
GisPoint toGis(const Point& survey);

struct Attribute {
  std::string field;  // at most 10 bytes (Shapefile's limit), ASCII
  std::string text;   // UTF-8
};

struct ExportFeature {
  std::vector<GisPoint> vertices;  // one for a point, two or more for a line
  std::string name;                // UTF-8; the label of a point
  std::vector<Attribute> texts;    // text attributes, in the layer's field order
  double height = 0;               // the H attribute of a point
  std::vector<double> numbers{};   // number attributes, in the layer's field order
  bool closed = false;             // a line whose last vertex joins its first
  // DXF: the layer a point is drawn on when it is not the export layer's
  // (a surveyed point goes on the code table's layer of its field code).
  std::string cadLayer{};
};

struct ExportLayer {
  std::string name;  // control, stations, freestations, survey, sightlines, freesights, resection
  bool points = true;
  std::vector<std::string> textFields;  // names of the text attributes
  std::vector<ExportFeature> features;
  std::vector<std::string> numberFields{};  // names of the number attributes (after the texts)
  bool areas = false;                       // lines: the features are areas (polygons in the GIS formats)
  bool flat = false;                        // lines: plane geometry, without heights
  // The lines of a code-table layer (exchange/export_line_work.h).
  bool lineWork = false;
};

// The field code of a surveyed point and the code table's layer for it,
// UTF-8, by the point's name (UTF-8).
struct PointCode {
  std::string code;
  std::string layer;
};
using PointCodes = std::map<std::string, PointCode>;

// The chosen layers that have features, in the order above. Point layers
// carry name, H and kind, the stations also their orientation point (orient)
// and the surveyed points their station (station) and, when `codes` holds
// any of them, their field code (code; empty for a point without one) and
// the code's layer for DXF (cadLayer). Names read from the working files are
// converted to UTF-8 (bytes that are not UTF-8 are taken as Windows-1251).
// The free stations (Results::freeStations) are the layer freestations, of
// kind "free", and are not in stations; their lines to the known points of
// the adjustment are the layer freesights (kind "free", station, target).
// The first comes with the stations, the second with the sight lines. A job
// without free stations has neither layer, so its files are as they were.
std::vector<ExportLayer> buildLayers(const Results& results, const LayerSet& chosen, const PointCodes& codes = {});

// The kind attribute of a point.
std::string kindName(PointKind kind);

// The code a point is given in the files that carry one (LandXML, stake-out):
// its field code where it has one, else its kind (control, station, survey…).
std::string pointCode(const ExportFeature& point);

// The kind attribute of a free station and of its lines to known points.
inline constexpr const char* kFreeStationKind = "free";

}  // namespace tessarel::exchange
