// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_request.h"

namespace tessarel::exchange {
namespace {

struct FormatName {
  std::string_view name;
  ExportFormat format;
  std::string_view title;
};

constexpr FormatName kFormats[] = {
    {"dxf", ExportFormat::Dxf, "DXF"},
    {"gpkg", ExportFormat::GeoPackage, "GeoPackage"},
    {"shp", ExportFormat::Shapefile, "ESRI Shapefile"},
    {"mif", ExportFormat::MapInfo, "MapInfo MIF/MID"},
    {"csv", ExportFormat::Csv, "CSV"},
    {"geojson", ExportFormat::GeoJson, "GeoJSON"},
    {"kml", ExportFormat::Kml, "KML"},
};

}  // namespace

std::optional<ExportFormat> formatFromName(std::string_view name) {
  for (const FormatName& f : kFormats)
    if (f.name == name) return f.format;
  return std::nullopt;
}

std::string_view formatTitle(ExportFormat format) {
  for (const FormatName& f : kFormats)
    if (f.format == format) return f.title;
  return {};
}

bool needsCrs(ExportFormat format) { return format == ExportFormat::GeoJson || format == ExportFormat::Kml; }

}  // namespace tessarel::exchange
