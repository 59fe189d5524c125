// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/kept_catalog.h"

#include <memory>
#include <utility>

#include "base/files.h"
#include "formats/catalog_reader.h"

namespace tessarel {

std::shared_ptr<const CatalogPoints> KeptCatalog::read(const std::string& fileName) {
  std::string bytes = files::readAll(fileName);
  if (!points_ || fileName != fileName_ || bytes != bytes_) {
    // Nothing is kept while the new points are made: a failure half way
    // never leaves points beside bytes they were not read from.
    points_.reset();
    auto points = std::make_shared<const CatalogPoints>(CatalogPoints::from(readCatalog(fileName, bytes)));
    fileName_ = fileName;
    bytes_ = std::move(bytes);
    points_ = std::move(points);
  }
  return points_;
}

KeptCatalog& keptIn(std::shared_ptr<KeptCatalog>& slot) {
  if (!slot) slot = std::make_shared<KeptCatalog>();
  return *slot;
}

}  // namespace tessarel
