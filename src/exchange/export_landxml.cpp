// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// LandXML: the point layers as CgPoints groups, the line work as
// PlanFeatures, the relief's terrain model
// as a Surface, the CRS as the file's CoordinateSystem (and read back from
// it after writing).

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <ctime>

#include "exchange/export_writers.h"
#include "exchange/landxml_writer.h"
#include "map/terrain/relief.h"

namespace tessarel::exchange {
namespace {

LandXmlCrs coordinateSystem(const ExportCrs& crs) {
  LandXmlCrs out;
  out.name = crs.title.empty() ? crs.given : crs.title;
  OGRSpatialReference srs;
  srs.importFromWkt(crs.wkt.c_str());
  const char* authority = srs.GetAuthorityName(nullptr);
  const char* code = srs.GetAuthorityCode(nullptr);
  if (authority && code && std::string(authority) == "EPSG") out.epsgCode = code;
  char* wkt = nullptr;
  if (srs.exportToWkt(&wkt) == OGRERR_NONE && wkt) out.wkt = wkt;
  CPLFree(wkt);
  return out;
}

std::string localTime(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

}  // namespace

void writeLandXml(const ExportJob& job) {
  LandXmlContent content;
  content.pointLayers = job.layers;
  // The line work: a PlanFeatures group a code-table layer, a PlanFeature a
  // line (a closed one back to its first vertex).
  for (const ExportLayer& layer : job.layers) {
    if (!layer.lineWork) continue;
    LandXmlPlanFeatures group{layer.name, {}, layer.flat};
    for (const ExportFeature& f : layer.features) {
      LandXmlPlanFeature feature{f.name, f.vertices};
      if (f.closed) feature.vertices.push_back(f.vertices.front());
      group.features.push_back(std::move(feature));
    }
    content.planFeatures.push_back(std::move(group));
  }
  if (job.relief) content.terrain = &job.relief->terrain;
  if (job.crs) content.crs = coordinateSystem(*job.crs);
  content.date = localTime("%Y-%m-%d");
  content.time = localTime("%H:%M:%S");
  writeLandXmlFile(job.onePath(), content, job.target);
}

std::vector<std::optional<std::string>> landXmlCrs(const std::string& stagedPath) {
  return {landXmlCrsText(stagedPath)};
}

}  // namespace tessarel::exchange
