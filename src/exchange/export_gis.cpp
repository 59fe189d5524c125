// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The GIS formats: a table (or a file) a layer, every attribute, the CRS
// kept by the format.

#include <filesystem>

#include "exchange/export_gdal.h"
#include "exchange/export_writers.h"
#include "formats/fields.h"
#include "map/terrain/relief.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;

// The bounds MapInfo needs for a layer's coordinates (it stores them in a
// grid over these bounds), with a margin.
std::string mapInfoBounds(const std::vector<GisPoint>& points) {
  double minE = 0, minN = 0, maxE = 0, maxN = 0;
  bool first = true;
  for (const GisPoint& p : points) {
    if (first || p.east < minE) minE = p.east;
    if (first || p.east > maxE) maxE = p.east;
    if (first || p.north < minN) minN = p.north;
    if (first || p.north > maxN) maxN = p.north;
    first = false;
  }
  constexpr double kMarginM = 1000;
  return "BOUNDS=" + fixedText(minE - kMarginM, 0) + "," + fixedText(minN - kMarginM, 0) + "," +
         fixedText(maxE + kMarginM, 0) + "," + fixedText(maxN + kMarginM, 0);
}

std::vector<GisPoint> verticesOf(const ExportLayer& layer) {
  std::vector<GisPoint> points;
  for (const ExportFeature& f : layer.features) points.insert(points.end(), f.vertices.begin(), f.vertices.end());
  return points;
}

// The relief's triangle corners hold every contour vertex as well.
std::vector<GisPoint> verticesOf(const map::Relief& relief) {
  std::vector<GisPoint> points;
  for (const map::TerrainVertex3& v : relief.terrain.vertices) points.push_back({v.y, v.x, v.h});
  return points;
}

constexpr ReliefLayer kReliefLayers[] = {ReliefLayer::Tin, ReliefLayer::Contours};
std::string reliefLayerName(ReliefLayer which) { return which == ReliefLayer::Tin ? kTinLayer : kContourLayer; }

}  // namespace

void writeGeoPackage(const ExportJob& job) {
  GdalWriter writer(job);
  // Without a CRS the tables say "undefined Cartesian" (srs_id -1), so that
  // no program takes the metres for degrees.
  OGRSpatialReference undefined;
  undefined.SetLocalCS("Undefined cartesian SRS");
  undefined.SetLinearUnits(SRS_UL_METER, 1.0);
  writer.useIfNoCrs(undefined);
  Dataset dataset = writer.create(job.onePath());
  for (const ExportLayer& layer : job.layers) writer.writeLayer(*dataset, layer, layer.name);
  writer.writeRelief(*dataset, "");
  writer.close(dataset);
}

void writeKml(const ExportJob& job) {
  GdalWriter writer(job);
  Dataset dataset = writer.create(job.onePath());
  for (const ExportLayer& layer : job.layers) writer.writeLayer(*dataset, layer, layer.name);
  writer.writeRelief(*dataset, "");
  writer.close(dataset);
}

void writeShapefile(const ExportJob& job) {
  GdalWriter writer(job);
  Dataset dataset = writer.create(job.setFolder());
  for (const ExportLayer& layer : job.layers) writer.writeLayer(*dataset, layer, job.setStem(layer));
  writer.writeRelief(*dataset, job.stem + "_", job.format.layerOptions);
  writer.close(dataset);
}

void writeMapInfo(const ExportJob& job) {
  GdalWriter writer(job);
  // Without a CRS, a MapInfo file would be taken as longitude/latitude:
  // it says NonEarth in metres instead.
  OGRSpatialReference local;
  local.SetLocalCS("local");
  local.SetLinearUnits(SRS_UL_METER, 1.0);
  writer.useIfNoCrs(local);
  // MapInfo ties every datum to WGS 84 by a shift: a datum known by its
  // ellipsoid only comes out as WGS 84 itself. The CRS read back after
  // writing (checkWrittenCrs) refuses such a file.
  Dataset dataset = writer.create(job.setFolder());
  for (const ExportLayer& layer : job.layers) {
    const std::string bounds = mapInfoBounds(verticesOf(layer));
    const char* const options[] = {"ENCODING=CP1251", bounds.c_str(), nullptr};
    writer.writeLayer(*dataset, layer, job.setStem(layer), options);
  }
  if (job.relief) {
    const std::string bounds = mapInfoBounds(verticesOf(*job.relief));
    const char* const options[] = {"ENCODING=CP1251", bounds.c_str(), nullptr};
    writer.writeRelief(*dataset, job.stem + "_", options);
  }
  writer.close(dataset);
}

void writeGeoJson(const ExportJob& job) {
  GdalWriter writer(job);
  for (const ExportLayer& layer : job.layers) {
    const std::string path = (fs::path(job.setFolder()) / (job.setStem(layer) + ".geojson")).string();
    Dataset dataset = writer.create(path);
    writer.writeLayer(*dataset, layer, layer.name);
    writer.close(dataset);
  }
  if (!job.relief) return;
  for (ReliefLayer which : kReliefLayers) {
    const std::string name = reliefLayerName(which);
    const std::string path = (fs::path(job.setFolder()) / (job.stem + "_" + name + ".geojson")).string();
    Dataset dataset = writer.create(path);
    writer.writeReliefLayer(*dataset, which, name);
    writer.close(dataset);
  }
}

}  // namespace tessarel::exchange
