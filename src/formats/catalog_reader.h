// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Reading the catalog working copy `ob.cat` as the computations read it:
// after its count line, records of a name field, X, Y and H, each to the end
// of its line (numbers may run on over line ends, as everywhere).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "formats/point.h"

namespace tessarel {

struct CatalogFile {
  // The points in file order; a name is the record's 8-byte name field with
  // its padding ("  pp1111"). X, Y and H in metres; `line` is the line of
  // the record's name.
  std::vector<NamedPoint> points;
  // The read error of the first record that does not read; the points end
  // before it. A lookup that does not find its name among the points meets
  // this error, as a scan from the top would.
  std::optional<ReadError> unreadable;
};

// Reads the whole file. FileError when it cannot be opened; a record that
// does not read is kept in `unreadable`, never thrown.
CatalogFile readCatalog(const std::string& fileName);
// The same over the bytes of the file `fileName` as they were read.
CatalogFile readCatalog(const std::string& fileName, std::string_view bytes);

}  // namespace tessarel
