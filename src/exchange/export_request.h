// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the export is asked for, by the dialog of the window or by the
// runner's verb: a format, a target, an optional coordinate reference system
// and the layers to write.

#include <string>

namespace tessarel::exchange {

enum class ExportFormat {
  Dxf,         // one .dxf, a DXF layer per layer, POINT and TEXT entities
  GeoPackage,  // one .gpkg, a table per layer
  Shapefile,   // <stem>_<layer>.shp/.shx/.dbf/.cpg (+ .prj with a CRS)
  MapInfo,     // <stem>_<layer>.mif/.mid
  Csv,         // one .csv of the points: name;X;Y;H;kind
  GeoJson,     // one .geojson in longitude/latitude: needs a CRS
  Kml,         // one .kml in longitude/latitude: needs a CRS
  LandXml,     // one LandXML 1.2 file of the points
};

// The layers, each chosen on its own.
struct LayerSet {
  bool control = true;     // catalog points
  bool stations = true;    // survey stations and resected stations
  bool survey = true;      // surveyed points
  bool sightlines = true;  // station -> sighted point, station -> orientation point
  bool resection = true;   // triangle mark - reflector - station of each task
  bool lineWork = true;    // the lines drawn by the field codes, a layer per code-table layer

  bool any() const { return control || stations || survey || sightlines || resection || lineWork; }
};

struct ExportRequest {
  ExportFormat format = ExportFormat::GeoPackage;
  std::string path;  // the target file, as the user named it
  // An EPSG code ("EPSG:28404"), a PROJ string ("+proj=tmerc ...") or WKT;
  // empty for none (a local system).
  std::string crs;
  LayerSet layers;
  // The line work as 3-D polylines with the points' heights; else plane
  // (DXF LWPOLYLINE at elevation 0, GIS geometry without heights).
  bool lineWork3d = false;
};

}  // namespace tessarel::exchange
