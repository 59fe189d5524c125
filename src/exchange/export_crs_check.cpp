// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_crs_check.h"

#include <cpl_string.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/errors.h"
#include "app/files.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_gdal.h"
#include "formats/fields.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;

struct TransformDeleter {
  void operator()(OGRCoordinateTransformation* t) const { OGRCoordinateTransformation::DestroyCT(t); }
};
using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

OGRSpatialReference gisOrder(const OGRSpatialReference& srs) {
  OGRSpatialReference copy(srs);
  copy.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  return copy;
}

// The CRS of the .prj at `path` (ESRI's or OGC's WKT), or nullopt.
std::optional<OGRSpatialReference> prjCrs(const std::string& path) {
  std::string text = files::readAll(path);
  char* lines[] = {text.data(), nullptr};
  OGRSpatialReference srs;
  if (srs.importFromESRI(lines) != OGRERR_NONE) return std::nullopt;
  return srs;
}

// The CRS of every layer of the dataset at `path`; nullopt for a layer
// without one.
std::vector<std::optional<OGRSpatialReference>> layerCrs(const std::string& path) {
  std::vector<std::optional<OGRSpatialReference>> found;
  Dataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (!dataset) return {std::nullopt};
  for (OGRLayer* layer : dataset->GetLayers()) {
    const OGRSpatialReference* srs = layer->GetSpatialRef();
    found.push_back(srs ? std::optional<OGRSpatialReference>(*srs) : std::nullopt);
  }
  return found;
}

}  // namespace

std::optional<double> crsDisplacementM(const OGRSpatialReference& requested, const OGRSpatialReference& written,
                                       const std::vector<GisPoint>& samples) {
  OGRSpatialReference wgs84;
  wgs84.SetWellKnownGeogCS("WGS84");
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const OGRSpatialReference from = gisOrder(written);
  const OGRSpatialReference to = gisOrder(requested);
  GdalErrors quiet;  // a failure is the answer, not a message
  Transform throughWritten(OGRCreateCoordinateTransformation(&from, &wgs84));
  Transform direct(OGRCreateCoordinateTransformation(&to, &wgs84));
  if (!throughWritten || !direct) return std::nullopt;
  // Metres in a degree of latitude and of longitude at the equator; good to
  // a per cent, which is all a millimetre test needs.
  constexpr double kLatitudeM = 110574, kLongitudeM = 111320;
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
  double largest = 0;
  for (const GisPoint& p : samples) {
    double lon1 = p.east, lat1 = p.north, z1 = 0, lon2 = p.east, lat2 = p.north, z2 = 0;
    if (!throughWritten->Transform(1, &lon1, &lat1, &z1) || !direct->Transform(1, &lon2, &lat2, &z2))
      return std::nullopt;
    const double metres =
        std::hypot((lon1 - lon2) * kLongitudeM * std::cos(lat2 * kRadiansPerDegree), (lat1 - lat2) * kLatitudeM);
    largest = std::max(largest, metres);
  }
  return largest;
}

std::vector<GisPoint> samplePoints(const std::vector<ExportLayer>& layers) {
  bool any = false;
  GisPoint low, high;
  for (const ExportLayer& layer : layers)
    for (const ExportFeature& f : layer.features)
      for (const GisPoint& p : f.vertices) {
        if (!any || p.east < low.east) low.east = p.east;
        if (!any || p.north < low.north) low.north = p.north;
        if (!any || p.east > high.east) high.east = p.east;
        if (!any || p.north > high.north) high.north = p.north;
        any = true;
      }
  if (!any) return {};
  return {low,
          high,
          {low.east, high.north, 0},
          {high.east, low.north, 0},
          {(low.east + high.east) / 2, (low.north + high.north) / 2, 0}};
}

void checkWrittenCrs(const ExportJob& job, const std::vector<StagedFile>& files) {
  if (!job.crs || job.spec.crs == CrsHolding::None || job.spec.crs == CrsHolding::LonLat) return;
  OGRSpatialReference requested;
  requested.importFromWkt(job.crs->wkt.c_str());
  const std::vector<GisPoint> samples = samplePoints(job.layers);
  const std::string folder = fs::path(job.target).parent_path().string();
  for (const StagedFile& file : files) {
    const std::string extension = fs::path(file.staged).extension().string();
    const bool holder = job.spec.crs == CrsHolding::Prj ? extension == ".prj" : extension == job.spec.extension;
    if (!holder) continue;
    const std::string staged = (fs::path(job.folder) / file.staged).string();
    const std::string shown = (fs::path(folder) / file.final).string();
    std::vector<std::optional<OGRSpatialReference>> found;
    if (job.spec.crs == CrsHolding::Prj)
      found.push_back(prjCrs(staged));
    else
      found = layerCrs(staged);
    for (const std::optional<OGRSpatialReference>& written : found) {
      if (!written) throw CommandError(msg::exportCrsLost(shown, job.spec.title));
      const std::optional<double> moved = crsDisplacementM(requested, *written, samples);
      if (!moved) throw CommandError(msg::exportCrsLost(shown, job.spec.title));
      if (*moved >= kCrsToleranceM)
        throw CommandError(msg::exportCrsMoved(shown, job.spec.title, fixedText(*moved, 3)));
    }
  }
}

}  // namespace tessarel::exchange
