// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The points a station or orientation point of the survey is looked up among,
// by its 8-byte name field (padding and letter case count), in the order the
// survey searches them:
//   1. the catalog working copy, the first record of a name;
//   2. the placeholder record Taheo starts with ("     jkt", see
//      taheo_placeholder.h), before every point computed later, so a point
//      computed under that name is never found;
//   3. the points computed so far, the first one of a name; a later point
//      of the same name never replaces it.
// The survey, its control report and the results read back for the export
// all look points up here, so the three always agree on which point a name
// gives.

#include <cstddef>
#include <memory>
#include <string>

#include "compute/point_index.h"
#include "formats/point.h"

namespace tessarel {

struct KnownPoint {
  enum class Source { Catalog, Placeholder, Computed };

  const Point* point = nullptr;  // nullptr when the name is known nowhere
  Source source = Source::Catalog;
  // Catalog: the point's place among the catalog's points (0 for the first
  // record). Computed: the tag given with it to addComputed. Placeholder: 0.
  std::size_t tag = 0;

  explicit operator bool() const { return point != nullptr; }
};

class KnownPoints {
 public:
  KnownPoints() : catalog_(std::make_shared<const CatalogPoints>()) {}
  explicit KnownPoints(CatalogPoints catalog) : catalog_(std::make_shared<const CatalogPoints>(std::move(catalog))) {}
  // A catalog shared with others (a kept one, see KeptCatalog).
  explicit KnownPoints(std::shared_ptr<const CatalogPoints> catalog) : catalog_(std::move(catalog)) {}

  // Room for `count` computed points without growing.
  void reserve(std::size_t count) { computed_.reserve(count); }
  // A point computed by a row, in metres, as its list record gives it back.
  void addComputed(const std::string& nameField, const Point& point, std::size_t tag = 0) {
    computed_.add(nameField, point, tag);
  }

  // Where the name is found first; a point valid until the next addComputed.
  // ReadError when the catalog has an unreadable record and the name is not
  // among the catalog's points before it (see CatalogPoints).
  KnownPoint find(const std::string& nameField) const;

  const CatalogPoints& catalog() const { return *catalog_; }

 private:
  std::shared_ptr<const CatalogPoints> catalog_;
  PointIndex computed_;
};

}  // namespace tessarel
