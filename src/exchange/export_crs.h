// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The coordinate reference system of an export, as the user gives it.

#include <string>

namespace tessarel::exchange {

struct ExportCrs {
  std::string given;  // as the user typed it
  std::string wkt;    // GDAL's definition (WKT 2), what the writers use
  std::string title;  // the system's name, for the report; empty when it has none
};

// Checks `text` (an EPSG code such as "EPSG:28404", a PROJ string or WKT)
// through GDAL/PROJ. The coordinates exported are plane coordinates in
// metres, so a geographic or geocentric system is refused as well.
// Throws CommandError with GDAL's reason when it is not accepted. Files and
// URLs are not read.
ExportCrs validateCrs(const std::string& text);

}  // namespace tessarel::exchange
