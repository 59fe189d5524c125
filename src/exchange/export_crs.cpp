// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_crs.h"

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <string_view>

#include "base/errors.h"
#include "base/messages.h"
#include "exchange/exchange_messages.h"
#include "exchange/gdal_session.h"

namespace tessarel::exchange {

ExportCrs validateCrs(const std::string& text) {
  // "EPSG:3264<BEL>1" would be read as EPSG:3264: another system, and
  // every point moved by it.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      throw CommandError(msg::exportCrsRefused(text, msg::kCrsControlBytes));
  registerGdal();
  GdalErrors errors;
  OGRSpatialReference srs;
  if (srs.SetFromUserInput(text.c_str(), OGRSpatialReference::SET_FROM_USER_INPUT_LIMITATIONS_get()) !=
      OGRERR_NONE) {
    throw CommandError(msg::exportCrsRefused(text, errors.reason(std::string(msg::kExportCrsUnknownReason))));
  }
  if (!srs.IsProjected() && !srs.IsLocal()) throw CommandError(msg::exportCrsNotPlane(text));
  ExportCrs crs;
  crs.given = text;
  char* wkt = nullptr;
  const char* const options[] = {"FORMAT=WKT2_2019", nullptr};
  if (srs.exportToWkt(&wkt, options) != OGRERR_NONE || !wkt) {
    CPLFree(wkt);
    throw CommandError(msg::exportCrsRefused(text, errors.reason(std::string(msg::kExportCrsUnknownReason))));
  }
  crs.wkt = wkt;
  CPLFree(wkt);
  const char* name = srs.GetName();
  if (name && std::string_view(name) != "unknown") crs.title = name;
  return crs;
}

}  // namespace tessarel::exchange
