// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_formats.h"

#include "exchange/export_crs_check.h"
#include "exchange/export_writers.h"

namespace tessarel::exchange {
namespace {

constexpr std::string_view kNone[] = {""};
constexpr std::string_view kShapefileSet[] = {".shx", ".dbf", ".cpg"};
constexpr std::string_view kMapInfoSet[] = {".mid"};
constexpr std::string_view kPrj[] = {".prj"};
constexpr std::span<const std::string_view> kNoFiles(kNone, 0);

constexpr const char* kKmlOptions[] = {"NameField=name", "AltitudeMode=absolute", nullptr};
constexpr const char* kShapefileLayer[] = {"ENCODING=UTF-8", nullptr};
constexpr const char* kMapInfoDataset[] = {"FORMAT=MIF", nullptr};
constexpr const char* kCsvLayer[] = {"SEPARATOR=SEMICOLON", "STRING_QUOTING=IF_NEEDED", nullptr};
constexpr const char* kGeoJsonLayer[] = {"RFC7946=YES", "COORDINATE_PRECISION=9", nullptr};

// clang-format off
constexpr ExportFormatRow kFormats[] = {
    {ExportFormat::Dxf, "dxf", "DXF", "DXF", ".dxf", kNoFiles, kNoFiles,
     false, FileSet::One, LayerKinds::All, true, CrsHolding::None, nullptr, nullptr, nullptr, writeDxf},
    {ExportFormat::GeoPackage, "gpkg", "GeoPackage", "GPKG", ".gpkg", kNoFiles, kNoFiles,
     false, FileSet::One, LayerKinds::All, true, CrsHolding::Read, gdalLayerCrs, nullptr, nullptr, writeGeoPackage},
    {ExportFormat::Shapefile, "shp", "ESRI Shapefile", "ESRI Shapefile", ".shp", kShapefileSet, kPrj,
     false, FileSet::PerLayer, LayerKinds::All, true, CrsHolding::Read, gdalLayerCrs, nullptr, kShapefileLayer, writeShapefile},
    {ExportFormat::MapInfo, "mif", "MapInfo MIF/MID", "MapInfo File", ".mif", kMapInfoSet, kNoFiles,
     false, FileSet::PerLayer, LayerKinds::All, true, CrsHolding::Read, gdalLayerCrs, kMapInfoDataset, nullptr, writeMapInfo},
    {ExportFormat::Csv, "csv", "CSV", "CSV", ".csv", kNoFiles, kPrj,
     false, FileSet::One, LayerKinds::Points, false, CrsHolding::Read, prjCrs, nullptr, kCsvLayer, writeCsv},
    {ExportFormat::GeoJson, "geojson", "GeoJSON", "GeoJSON", ".geojson", kNoFiles, kNoFiles,
     true, FileSet::PerLayer, LayerKinds::All, true, CrsHolding::LonLat, nullptr, nullptr, kGeoJsonLayer, writeGeoJson},
    {ExportFormat::Kml, "kml", "KML", "KML", ".kml", kNoFiles, kNoFiles,
     true, FileSet::One, LayerKinds::All, true, CrsHolding::LonLat, nullptr, kKmlOptions, nullptr, writeKml},
    {ExportFormat::LandXml, "landxml", "LandXML", nullptr, ".xml", kNoFiles, kNoFiles,
     false, FileSet::One, LayerKinds::PointsAndLineWork, true, CrsHolding::Read, landXmlCrs, nullptr, nullptr, writeLandXml},
};
// clang-format on

}  // namespace

std::span<const ExportFormatRow> exportFormats() { return kFormats; }

const ExportFormatRow& formatRow(ExportFormat format) {
  for (const ExportFormatRow& row : kFormats)
    if (row.format == format) return row;
  return kFormats[0];  // not reached: every format has its row
}

std::optional<ExportFormat> formatFromName(std::string_view name) {
  for (const ExportFormatRow& row : kFormats)
    if (row.name == name) return row.format;
  return std::nullopt;
}

std::string formatNameList() {
  std::string list;
  const std::size_t count = std::size(kFormats);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += i + 1 == count ? " или " : ", ";
    list += kFormats[i].name;
  }
  return list;
}

std::string_view formatTitle(ExportFormat format) { return formatRow(format).title; }
bool needsCrs(ExportFormat format) { return formatRow(format).needsCrs; }

}  // namespace tessarel::exchange
