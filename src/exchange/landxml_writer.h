// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// LandXML 1.2, the exchange file of road and civil design programs: the
// points as CgPoints groups (north east elevation, in that order), the line
// work as PlanFeatures, the terrain model as a TIN Surface, the units
// (metric) and the coordinate system.

#include <optional>
#include <string>
#include <vector>

#include "exchange/export_layers.h"
#include "map/terrain/terrain_model.h"

namespace tessarel::exchange {

// A polyline of the line work: a PlanFeature of straight Lines.
struct LandXmlPlanFeature {
  std::string name;                // UTF-8
  std::vector<GisPoint> vertices;  // two or more
};

// A named group of plan features (one PlanFeatures element).
struct LandXmlPlanFeatures {
  std::string name;
  std::vector<LandXmlPlanFeature> features;
  bool flat = false;  // plane line work: written north east, without a height
};

struct LandXmlCrs {
  std::string name;      // the system's name, or what the user typed
  std::string epsgCode;  // digits only; empty when the system has none
  std::string wkt;       // OGC WKT
};

// What a LandXML file holds. Empty groups are left out.
struct LandXmlContent {
  std::vector<ExportLayer> pointLayers;           // each a CgPoints group named after the layer
  std::vector<LandXmlPlanFeatures> planFeatures;  // the line work, when there is some
  // The terrain model, written as Surfaces/Surface "tin" when it has
  // triangles: its vertices the Pnts (P ids 1..n in the model's order,
  // north east elevation), its triangles the Faces (F: three P ids in the
  // model's order, counter-clockwise in (north, east) as written, which is
  // clockwise on the map; n the neighbouring faces across sides 1-2, 2-3,
  // 3-1, 0 on the edge of the model; b the bits 1, 2, 4 of those sides
  // that lie on a breakline or the boundary line, left out when none do).
  const map::TerrainModel* terrain = nullptr;
  std::optional<LandXmlCrs> crs;
  std::string date;  // YYYY-MM-DD, the file's date
  std::string time;  // hh:mm:ss
};

// Writes `content` to `path` with libxml2's writer (UTF-8). A point's code
// is its field code where it has one, else its kind (control, station,
// survey, resected). A group holds each name once, as LandXML requires: a
// point that comes again within 1 mm is written once; a name whose repeats
// lie farther apart throws CommandError naming `target`, each such name and
// its positions, before anything is written (exchange/same_name_points.h).
// CommandError naming `target` too when the file cannot be written.
void writeLandXmlFile(const std::string& path, const LandXmlContent& content, const std::string& target);

// The CoordinateSystem of the LandXML file at `path` as WKT (its ogcWktCode,
// else EPSG:<epsgCode>), or nullopt when it holds none or cannot be read.
std::optional<std::string> landXmlCrsText(const std::string& path);

}  // namespace tessarel::exchange
