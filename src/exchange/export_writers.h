// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The write function of each export format (the hooks of the format table).
// Each writes the job's layers into its staging folder; CommandError naming
// the target when it fails.

#include <optional>
#include <string>
#include <vector>

#include "exchange/export_job.h"

namespace tessarel::exchange {

void writeDxf(const ExportJob& job);         // export_dxf.cpp
void writeCsv(const ExportJob& job);         // export_csv.cpp
void writeGeoPackage(const ExportJob& job);  // export_gis.cpp
void writeShapefile(const ExportJob& job);
void writeMapInfo(const ExportJob& job);
void writeGeoJson(const ExportJob& job);
void writeKml(const ExportJob& job);
void writeLandXml(const ExportJob& job);  // export_landxml.cpp

// The CRS a written LandXML file names (the format table's reader).
std::vector<std::optional<std::string>> landXmlCrs(const std::string& stagedPath);

}  // namespace tessarel::exchange
