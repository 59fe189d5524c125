// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/known_points.h"

#include "compute/taheo_placeholder.h"

namespace tessarel {

KnownPoint KnownPoints::find(const std::string& nameField) const {
  if (const PointIndex::Entry* e = catalog_->entry(nameField))
    return {&e->point, KnownPoint::Source::Catalog, e->tag};
  if (nameField == taheo::kPlaceholderName) return {&taheo::kPlaceholderPoint, KnownPoint::Source::Placeholder, 0};
  if (const PointIndex::Entry* e = computed_.entry(nameField))
    return {&e->point, KnownPoint::Source::Computed, e->tag};
  return {};
}

}  // namespace tessarel
