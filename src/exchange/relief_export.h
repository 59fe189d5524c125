// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The layers of a computed relief added to an export, beside the layers of
// the results. In CAD and GIS axes (first coordinate east).
//   DXF          TIN: each triangle a 3DFACE (written by dxflib into the
//                file GDAL writes, exchange/dxf_faces.h); Горизонтали and
//                Горизонтали_утолщенные (index contours): each contour a
//                polyline at its height. The file then declares the code page
//                Windows-1251, in which the Cyrillic layer names are written.
//   GeoPackage   tin (PolygonZ, one a triangle), contours (LineStringZ with
//   Shapefile    h, the height in metres, and index, 1 for an index contour);
//   MapInfo      a file (set) a layer where the format writes one a layer.
//   GeoJSON      MapInfo keeps no heights in its geometry: its contours carry
//   KML          theirs in h, its triangles are plane (the report says so).
//   LandXML      the model as the Surface "tin" (exchange/landxml_writer.h).
// CSV takes no relief; the report says that it was left out.

#include <string>
#include <vector>

#include "exchange/dxf_faces.h"
#include "exchange/export_request.h"

class GDALDataset;
class OGRLayer;
class OGRSpatialReference;

namespace tessarel::map {
struct Relief;
}

namespace tessarel::exchange {

inline constexpr const char* kTinLayer = "tin";
inline constexpr const char* kContourLayer = "contours";
inline constexpr const char* kDxfTinLayer = "TIN";
inline constexpr const char* kDxfContourLayer = "Горизонтали";
inline constexpr const char* kDxfIndexContourLayer = "Горизонтали_утолщенные";

// True when the format takes the relief's layers (its row of the table says so).
bool takesRelief(ExportFormat format);

enum class ReliefLayer { Tin, Contours };

// The names of the relief's layers in that format's file (set members get
// the <stem>_ before them as the other layers do).
std::vector<std::string> reliefLayerNames(ExportFormat format);

// A copy of GDAL's DXF header template that declares Windows-1251, written
// into `folder`; its path, for the driver's HEADER option. Empty when GDAL's
// template is not found.
std::string dxfHeaderIn1251(const std::string& folder);

// Adds the relief's contours to the DXF writer's one layer (its field
// "Layer" names the DXF layer). False when GDAL refuses a feature. The
// triangles go in as 3DFACEs, which GDAL cannot write: dxfTinFaces.
bool addReliefToDxf(OGRLayer& entities, const map::Relief& relief);
// The relief's triangles in CAD axes, for the DXF's layer TIN.
std::vector<DxfFace> dxfTinFaces(const map::Relief& relief);

// Adds one of the relief's layers, named `name`, to a GIS dataset. False
// when GDAL refuses the layer, a field or a feature.
bool addReliefLayer(GDALDataset& dataset, const map::Relief& relief, ReliefLayer which, OGRSpatialReference* srs,
                    const std::string& name, const char* const* layerOptions);
// Adds the layers tin and contours (named prefix + name) to a GIS dataset.
bool addReliefLayers(GDALDataset& dataset, const map::Relief& relief, OGRSpatialReference* srs,
                     const std::string& prefix, const char* const* layerOptions);

// The report lines of the relief in an export to `format`: its layers (as
// the export reports its layers), what the format leaves of them, or that
// the format took no relief.
std::vector<std::string> reliefReportLines(ExportFormat format, const map::Relief& relief);

}  // namespace tessarel::exchange
