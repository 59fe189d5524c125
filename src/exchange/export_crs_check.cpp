// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_crs_check.h"

#include <cpl_string.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "base/errors.h"
#include "base/files.h"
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

std::optional<std::string> wktOf(const OGRSpatialReference& srs) {
  char* wkt = nullptr;
  const char* const options[] = {"FORMAT=WKT2_2019", nullptr};
  std::optional<std::string> text;
  if (srs.exportToWkt(&wkt, options) == OGRERR_NONE && wkt) text = wkt;
  CPLFree(wkt);
  return text;
}

}  // namespace

std::vector<std::optional<std::string>> prjCrs(const std::string& stagedPath) {
  const std::string path = fs::path(stagedPath).replace_extension(".prj").string();
  if (!fs::exists(path)) return {std::nullopt};
  std::string text = files::readAll(path);
  char* lines[] = {text.data(), nullptr};
  OGRSpatialReference srs;
  if (srs.importFromESRI(lines) != OGRERR_NONE) return {std::nullopt};
  return {wktOf(srs)};
}

std::vector<std::optional<std::string>> gdalLayerCrs(const std::string& stagedPath) {
  std::vector<std::optional<std::string>> found;
  Dataset dataset(GDALDataset::Open(stagedPath.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (!dataset) return {std::nullopt};
  for (OGRLayer* layer : dataset->GetLayers()) {
    const OGRSpatialReference* srs = layer->GetSpatialRef();
    found.push_back(srs ? wktOf(*srs) : std::nullopt);
  }
  return found;
}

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
  if (!job.crs || job.format.crs != CrsHolding::Read || !job.format.readCrs) return;
  OGRSpatialReference requested;
  requested.importFromWkt(job.crs->wkt.c_str());
  const std::vector<GisPoint> samples = samplePoints(job.layers);
  const std::string folder = fs::path(job.target).parent_path().string();
  for (const StagedFile& file : files) {
    if (fs::path(file.staged).extension().string() != job.format.extension) continue;
    const std::string shown = (fs::path(folder) / file.final).string();
    for (const std::optional<std::string>& wkt : job.format.readCrs((fs::path(job.folder) / file.staged).string())) {
      OGRSpatialReference written;
      if (!wkt || written.SetFromUserInput(wkt->c_str()) != OGRERR_NONE)
        throw CommandError(msg::exportCrsLost(shown, job.format.title));
      const std::optional<double> moved = crsDisplacementM(requested, written, samples);
      if (!moved) throw CommandError(msg::exportCrsLost(shown, job.format.title));
      if (*moved >= kCrsToleranceM)
        throw CommandError(msg::exportCrsMoved(shown, job.format.title, fixedText(*moved, 3)));
    }
  }
}

}  // namespace tessarel::exchange
