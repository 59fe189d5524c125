// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/catalog_reader.h"

#include "base/files.h"
#include "formats/coordinate_list.h"
#include "formats/text_reader.h"

namespace tessarel {
namespace {

// A normalised catalog row and its line end.
constexpr std::size_t kTypicalRowBytes = 41;

}  // namespace

CatalogFile readCatalog(const std::string& fileName) {
  const std::string bytes = files::readAll(fileName);
  return readCatalog(fileName, bytes);
}

CatalogFile readCatalog(const std::string& fileName, std::string_view bytes) {
  CatalogFile catalog;
  TextReader reader = TextReader::over(fileName, bytes, 1);
  catalog.points.reserve(reader.size() / kTypicalRowBytes);
  reader.nextLine();  // the count line
  try {
    while (!reader.eof()) catalog.points.push_back(readPointRecord(reader));
  } catch (const ReadError& error) {
    catalog.unreadable = error;
  }
  return catalog;
}

}  // namespace tessarel
