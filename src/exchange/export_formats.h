// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The formats of the export, each described once: its names, its GDAL
// driver, the files it writes, whether it needs a coordinate reference
// system and how it holds one, and the function that writes it. The
// dialog of the window, the runner's verb and the writer read this table;
// a new format is one row here and one write function.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export_request.h"

namespace tessarel::exchange {

struct ExportJob;

// Writes the layers of `job` into its staging folder (see ExportJob).
// Throws CommandError naming the target when the writer fails.
using WriteHook = void (*)(const ExportJob& job);

// One file for the whole export, or one set of files a layer named
// <stem>_<layer>.
enum class FileSet { One, PerLayer };

// Where a format keeps the coordinate reference system it is given.
enum class CrsHolding {
  None,    // nowhere (DXF): the report says so
  Read,    // in the file or beside it; read back after writing and compared
  LonLat,  // the coordinates themselves are WGS 84 longitude/latitude
};

// The layers a format takes.
enum class LayerKinds {
  All,                // points, lines and areas of every layer
  PointsAndLineWork,  // the point layers and the line work (LandXML's PlanFeatures)
  Points,             // the point layers only
};

// The CRS that the written file at `stagedPath` (the main file of the
// format, or of one layer's set) holds: one entry a layer, as text GDAL
// takes (WKT), nullopt for a layer that holds none.
using CrsReader = std::vector<std::optional<std::string>> (*)(const std::string& stagedPath);

struct ExportFormatRow {
  ExportFormat format;
  std::string_view name;                            // the runner's name ("dxf")
  std::string_view title;                           // the name a person reads ("DXF")
  const char* driver;                               // GDAL's driver; nullptr for a writer of the program's own
  std::string_view extension;                       // of the file, or of each layer's main file
  std::span<const std::string_view> companions;     // further files of each set, always written
  std::span<const std::string_view> crsCompanions;  // further files written with a CRS only
  bool needsCrs;                                    // defined in longitude/latitude only
  FileSet fileSet;
  LayerKinds takes;
  bool relief;  // takes the layers of a computed relief (exchange/relief_export.h)
  CrsHolding crs;
  CrsReader readCrs;                  // for CrsHolding::Read
  const char* const* datasetOptions;  // GDAL creation options, nullptr-terminated; may be null
  const char* const* layerOptions;    // GDAL layer options, nullptr-terminated; may be null
  WriteHook write;
};

// Every format, in the order the dialog lists them.
std::span<const ExportFormatRow> exportFormats();
// The row of `format` (every value of ExportFormat has one).
const ExportFormatRow& formatRow(ExportFormat format);
// The row of the runner's name, or nullopt.
std::optional<ExportFormat> formatFromName(std::string_view name);
// The runner's names of every format, for a message: "dxf, gpkg, ... или kml".
std::string formatNameList();

// Shorthands over the table.
std::string_view formatTitle(ExportFormat format);
bool needsCrs(ExportFormat format);

}  // namespace tessarel::exchange
