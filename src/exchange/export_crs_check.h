// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The coordinate reference system read back from the written files and
// compared with the one asked for, by where it puts the points: a format
// that cannot hold a datum shift or an ellipsoid moves every point when the
// file is opened elsewhere, and such an export must not pass for a success.

#include <ogr_spatialref.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange/export_job.h"
#include "exchange/export_writer.h"

namespace tessarel::exchange {

// A point moved by less than this is where it was asked for.
inline constexpr double kCrsToleranceM = 0.001;

// The largest distance on the ground, in metres, between where `requested`
// and where `written` put each of `samples` (GIS axes) in WGS 84
// longitude/latitude. nullopt when PROJ finds no transformation for either.
std::optional<double> crsDisplacementM(const OGRSpatialReference& requested, const OGRSpatialReference& written,
                                       const std::vector<GisPoint>& samples);

// The corners and the centre of the box around every vertex of the layers.
std::vector<GisPoint> samplePoints(const std::vector<ExportLayer>& layers);

// For a job with a CRS, reads the CRS of every staged main file of a format
// that holds one (the format's reader) and throws CommandError naming the
// file at the target when it holds none or moves a sample point by
// kCrsToleranceM or more. Nothing is checked without a CRS or for the
// formats written in longitude/latitude (GDAL transformed them with the CRS
// asked for) or holding no CRS (DXF).
void checkWrittenCrs(const ExportJob& job, const std::vector<StagedFile>& files);

// Readers of the format table: the CRS of each layer as GDAL opens the
// file, and the CRS of the .prj beside it (ESRI's or OGC's WKT).
std::vector<std::optional<std::string>> gdalLayerCrs(const std::string& stagedPath);
std::vector<std::optional<std::string>> prjCrs(const std::string& stagedPath);

}  // namespace tessarel::exchange
