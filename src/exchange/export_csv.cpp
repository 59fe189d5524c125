// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// CSV for spreadsheets: one row a point, X north and Y east as in the
// coordinate lists; the columns say which is which (a program that takes a
// column named X for the easting would read them transposed). With a CRS, a
// .prj beside it names the system as a Shapefile's does.

#include <cpl_conv.h>

#include "base/files.h"
#include "exchange/export_gdal.h"
#include "exchange/export_writers.h"
#include "formats/fields.h"

namespace tessarel::exchange {

void writeCsv(const ExportJob& job) {
  GdalWriter writer(job);
  Dataset dataset = writer.create(job.onePath());
  OGRLayer* out =
      dataset->CreateLayer(job.stem.c_str(), nullptr, wkbNone, const_cast<char**>(job.format.layerOptions));
  if (!out) writer.fail();
  writer.addField(*out, "name", OFTString);
  writer.addField(*out, "north_X", OFTString);
  writer.addField(*out, "east_Y", OFTString);
  writer.addField(*out, "H", OFTString);
  writer.addField(*out, "kind", OFTString);
  for (const ExportLayer& layer : job.layers) {
    if (!layer.points) continue;
    for (const ExportFeature& f : layer.features) {
      const GisPoint& p = f.vertices.front();
      OGRFeature feature(out->GetLayerDefn());
      feature.SetField("name", f.name.c_str());
      feature.SetField("north_X", fixedText(p.north, 3).c_str());
      feature.SetField("east_Y", fixedText(p.east, 3).c_str());
      feature.SetField("H", fixedText(p.height, 3).c_str());
      feature.SetField("kind", f.texts.front().text.c_str());
      if (out->CreateFeature(&feature) != OGRERR_NONE) writer.fail();
    }
  }
  writer.close(dataset);
  if (!writer.hasSrs()) return;
  char* wkt = nullptr;
  const char* const options[] = {"FORMAT=WKT1_ESRI", nullptr};
  if (writer.srs().exportToWkt(&wkt, options) != OGRERR_NONE || !wkt) {
    CPLFree(wkt);
    writer.fail();
  }
  const std::string text = wkt;
  CPLFree(wkt);
  files::writeAll(job.onePath(".prj"), text);
}

}  // namespace tessarel::exchange
