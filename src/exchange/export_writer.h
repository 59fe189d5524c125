// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Writing the layers of an export in the format the table describes, and
// the names of the files it writes.

#include <string>
#include <vector>

#include "exchange/export_crs.h"
#include "exchange/export_formats.h"
#include "exchange/export_layers.h"

namespace tessarel::map {
struct Relief;
}

namespace tessarel::exchange {

// True for the formats that write a set of files per layer (Shapefile,
// MapInfo, GeoJSON) rather than one file.
bool writesFileSet(ExportFormat format);

// The names of the files an export of `layers` writes for a target named
// `targetName` (a file name without folder): the name itself for a one-file
// format, and its companions (<stem> + extension) with a CRS; <stem>_<layer>
// with every extension of a set for Shapefile, MapInfo and GeoJSON (one
// layer a file).
std::vector<std::string> plannedFiles(ExportFormat format, const std::string& targetName,
                                      const std::vector<ExportLayer>& layers, bool withCrs);
// Every name that belongs to the file sets of those layers, also the ones
// this export does not write (a .prj without a CRS): a file left from an
// earlier export under such a name would describe the new set wrongly.
std::vector<std::string> setMembers(ExportFormat format, const std::string& targetName,
                                    const std::vector<ExportLayer>& layers);

// A file written into the temporary folder, and its name at the target.
struct StagedFile {
  std::string staged;
  std::string final;
};

// Writes the layers into `folder` (an existing, empty folder). `crs` may be
// null (no CRS written); the formats in longitude/latitude need one. Throws
// CommandError with GDAL's reason, naming `targetForMessages`. A relief,
// when given, adds its layers to the formats that take them
// (exchange/relief_export.h).
std::vector<StagedFile> writeLayers(ExportFormat format, const std::string& folder, const std::string& targetName,
                                    const std::vector<ExportLayer>& layers, const ExportCrs* crs,
                                    const std::string& targetForMessages, const map::Relief* relief = nullptr);

// DXF text labels beside each point: height of the letters and their offset
// from the point, in metres on the ground.
inline constexpr double kLabelHeightM = 0.5;
inline constexpr double kLabelOffsetM = 0.3;

}  // namespace tessarel::exchange
