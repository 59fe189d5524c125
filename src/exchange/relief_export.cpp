// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/relief_export.h"

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1251.h"
#include "base/messages.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_formats.h"
#include "map/terrain/relief.h"

namespace tessarel::exchange {
namespace {

// Surveying axes (X north, Y east) to CAD/GIS axes (east first).
void addVertex(OGRLineString& line, double x, double y, double h) { line.addPoint(y, x, h); }

OGRLinearRing triangleRing(const map::TerrainModel& model, const map::TerrainTriangle& t) {
  OGRLinearRing ring;
  for (int i : {0, 1, 2, 0}) {
    const map::TerrainVertex3& v = model.vertices[static_cast<std::size_t>(t.v[static_cast<std::size_t>(i)])];
    addVertex(ring, v.x, v.y, v.h);
  }
  return ring;
}

OGRLineString contourLine(const map::Contour& c) {
  OGRLineString line;
  for (const map::ContourPoint& p : c.points) addVertex(line, p.x, p.y, c.h);
  if (c.closed) addVertex(line, c.points.front().x, c.points.front().y, c.h);
  return line;
}

bool addField(OGRLayer& layer, const char* name, OGRFieldType type, int width, int precision) {
  OGRFieldDefn field(name, type);
  field.SetWidth(width);
  field.SetPrecision(precision);
  return layer.CreateField(&field) == OGRERR_NONE;
}

}  // namespace

bool takesRelief(ExportFormat format) { return formatRow(format).relief; }

std::vector<std::string> reliefLayerNames(ExportFormat format) {
  if (!takesRelief(format)) return {};
  if (format == ExportFormat::Dxf) return {kDxfTinLayer, kDxfContourLayer, kDxfIndexContourLayer};
  if (format == ExportFormat::LandXml) return {kTinLayer};
  return {kTinLayer, kContourLayer};
}

std::string dxfHeaderIn1251(const std::string& folder) {
  const char* found = CPLFindFile("gdal", "header.dxf");
  if (!found) return {};
  std::ifstream in(found, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string header = text.str();
  const std::string::size_type at = header.find("ANSI_1252");
  if (!in || at == std::string::npos) return {};
  header.replace(at, 9, "ANSI_1251");
  const std::string path = (std::filesystem::path(folder) / "header1251.dxf").string();
  std::ofstream out(path, std::ios::binary);
  out << header;
  return out.good() ? path : std::string();
}

std::vector<DxfFace> dxfTinFaces(const map::Relief& relief) {
  const map::TerrainModel& model = relief.terrain;
  std::vector<DxfFace> faces;
  faces.reserve(model.triangles.size());
  for (const map::TerrainTriangle& t : model.triangles) {
    DxfFace& face = faces.emplace_back();
    for (std::size_t i = 0; i < 3; ++i) {
      const map::TerrainVertex3& v = model.vertices[static_cast<std::size_t>(t.v[i])];
      face[i] = GisPoint{v.y, v.x, v.h};  // surveying axes to CAD axes
    }
  }
  return faces;
}

bool addReliefToDxf(OGRLayer& entities, const map::Relief& relief) {
  auto add = [&](const std::string& layerName, const OGRGeometry& geometry) {
    OGRFeature feature(entities.GetLayerDefn());
    feature.SetField("Layer", layerName.c_str());
    feature.SetGeometry(&geometry);
    return entities.CreateFeature(&feature) == OGRERR_NONE;
  };
  const std::string contourLayer = cp1251::fromUtf8(kDxfContourLayer).bytes;
  const std::string indexLayer = cp1251::fromUtf8(kDxfIndexContourLayer).bytes;
  for (const map::Contour& c : relief.contourLines()) {
    if (!add(c.index ? indexLayer : contourLayer, contourLine(c))) return false;
  }
  return true;
}

bool addReliefLayer(GDALDataset& dataset, const map::Relief& relief, ReliefLayer which, OGRSpatialReference* srs,
                    const std::string& name, const char* const* layerOptions) {
  const map::TerrainModel& model = relief.terrain;
  char** options = const_cast<char**>(layerOptions);
  if (which == ReliefLayer::Tin) {
    OGRLayer* tin = dataset.CreateLayer(name.c_str(), srs, wkbPolygon25D, options);
    if (!tin || !addField(*tin, "id", OFTInteger, 10, 0)) return false;
    int id = 0;
    for (const map::TerrainTriangle& t : model.triangles) {
      OGRFeature feature(tin->GetLayerDefn());
      feature.SetField("id", ++id);
      OGRPolygon polygon;
      OGRLinearRing ring = triangleRing(model, t);
      polygon.addRing(&ring);  // copies the ring
      feature.SetGeometry(&polygon);
      if (tin->CreateFeature(&feature) != OGRERR_NONE) return false;
    }
    return true;
  }
  OGRLayer* contours = dataset.CreateLayer(name.c_str(), srs, wkbLineString25D, options);
  if (!contours || !addField(*contours, "h", OFTReal, 12, 3) || !addField(*contours, "index", OFTInteger, 1, 0))
    return false;
  for (const map::Contour& c : relief.contourLines()) {
    OGRFeature feature(contours->GetLayerDefn());
    feature.SetField("h", c.h);
    feature.SetField("index", c.index ? 1 : 0);
    OGRLineString line = contourLine(c);
    feature.SetGeometry(&line);
    if (contours->CreateFeature(&feature) != OGRERR_NONE) return false;
  }
  return true;
}

bool addReliefLayers(GDALDataset& dataset, const map::Relief& relief, OGRSpatialReference* srs,
                     const std::string& prefix, const char* const* layerOptions) {
  return addReliefLayer(dataset, relief, ReliefLayer::Tin, srs, prefix + kTinLayer, layerOptions) &&
         addReliefLayer(dataset, relief, ReliefLayer::Contours, srs, prefix + kContourLayer, layerOptions);
}

std::vector<std::string> reliefReportLines(ExportFormat format, const map::Relief& relief) {
  if (!takesRelief(format)) return {msg::exportReliefLeftOut(formatTitle(format))};
  std::vector<std::string> lines{msg::exportTriangleLayerLine(kTinLayer, relief.terrain.triangles.size())};
  if (format != ExportFormat::LandXml)
    lines.push_back(msg::exportLineLayerLine(kContourLayer, relief.contourLines().size()));
  if (format == ExportFormat::MapInfo) lines.push_back(std::string(msg::kExportMapInfoPlaneTin));
  return lines;
}

}  // namespace tessarel::exchange
