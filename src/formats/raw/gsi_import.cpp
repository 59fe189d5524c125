// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gsi_import.h"

#include "formats/raw/gsi_reader.h"

namespace tessarel::gsi {

ImportResult importGsi(std::string_view bytes, std::string_view fileName, std::string_view stationName) {
  raw::checkStationName(stationName);  // before the file is read
  return raw::writeImport(read(bytes, fileName), fileName, stationName);
}

}  // namespace tessarel::gsi
