// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The GIS formats: a table (or a file) a layer, every attribute, the CRS
// kept by the format.

#include <filesystem>

#include "exchange/export_gdal.h"
#include "exchange/export_writers.h"
#include "formats/fields.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;

// The bounds MapInfo needs for the layer's coordinates (it stores them in
// a grid over these bounds), with a margin.
std::string mapInfoBounds(const ExportLayer& layer) {
  double minE = 0, minN = 0, maxE = 0, maxN = 0;
  bool first = true;
  for (const ExportFeature& f : layer.features)
    for (const GisPoint& p : f.vertices) {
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

// Every layer a table of one dataset.
void writeTables(const ExportJob& job) {
  GdalWriter writer(job);
  Dataset dataset = writer.create(job.onePath());
  for (const ExportLayer& layer : job.layers) writer.writeLayer(*dataset, layer, layer.name);
  writer.close(dataset);
}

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

void writeKml(const ExportJob& job) { writeTables(job); }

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
    const std::string bounds = mapInfoBounds(layer);
    const char* const options[] = {"ENCODING=CP1251", bounds.c_str(), nullptr};
    writer.writeLayer(*dataset, layer, job.setStem(layer), options);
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
}

}  // namespace tessarel::exchange
