// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The catalog points a computation read last, kept with the bytes of the file
// they were read from. The resection run after the survey finds ob.cat just
// as the survey read it (the second normalisation of the same catalog gives
// the same bytes) and takes its points as they are, instead of reading the
// same catalog again; a file with any other byte, or another file, is read
// anew. The points are a function of the file's name and bytes alone, so a
// kept copy is exactly what a new read would give.

#include <memory>
#include <string>

#include "compute/point_index.h"

namespace tessarel {

class KeptCatalog {
 public:
  // The points of the catalog file as CatalogPoints::read gives them
  // (FileError when it cannot be read), shared with the keeper.
  std::shared_ptr<const CatalogPoints> read(const std::string& fileName);

 private:
  std::string fileName_;
  std::string bytes_;
  std::shared_ptr<const CatalogPoints> points_;
};

// The catalog kept in `slot` (a window's), made on first use.
KeptCatalog& keptIn(std::shared_ptr<KeptCatalog>& slot);

}  // namespace tessarel
