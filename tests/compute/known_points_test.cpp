// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Which point a station or orientation name gives: the catalog, then the
// placeholder record of Taheo, then the points computed so far.

#include "compute/known_points.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "compute/taheo_placeholder.h"

namespace tessarel {
namespace {

using Source = KnownPoint::Source;

CatalogPoints catalogOf(std::vector<NamedPoint> points, std::optional<ReadError> unreadable = std::nullopt) {
  return CatalogPoints::from(CatalogFile{std::move(points), std::move(unreadable)});
}

TEST(KnownPoints, CatalogThenPlaceholderThenTheFirstComputedPointOfAName) {
  const std::vector<NamedPoint> catalog = {
      {"   Helen", {1, 2, 3}}, {"BazaJKT0", {4, 5, 6}}, {"   Helen", {7, 8, 9}}};
  KnownPoints known(catalogOf(catalog));
  known.addComputed("   Helen", {10, 0, 0}, 100);  // behind the catalog's Helen
  known.addComputed("      T1", {11, 0, 0}, 101);
  known.addComputed("      T1", {12, 0, 0}, 102);               // a later point of the name
  known.addComputed(taheo::kPlaceholderName, {13, 0, 0}, 103);  // behind the placeholder

  struct Case {
    const char* name;
    Source source;
    double x;
    std::size_t tag;
  };
  const Case cases[] = {
      {"   Helen", Source::Catalog, catalog[0].point.x, 0},
      {"BazaJKT0", Source::Catalog, catalog[1].point.x, 1},
      {"      T1", Source::Computed, 11, 101},
      {"     jkt", Source::Placeholder, taheo::kPlaceholderPoint.x, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KnownPoint found = known.find(c.name);
    ASSERT_TRUE(found);
    EXPECT_EQ(found.source, c.source);
    EXPECT_EQ(found.point->x, c.x);
    EXPECT_EQ(found.tag, c.tag);
  }
  // Name fields are compared whole: padding and letter case count.
  for (const char* name : {"T1", "   helen", "jkt", "      T2"}) EXPECT_FALSE(known.find(name)) << name;

  // A point is known from the row that computes it on.
  known.addComputed("      T2", {14, 15, 16}, 104);
  const KnownPoint t2 = known.find("      T2");
  ASSERT_TRUE(t2);
  EXPECT_EQ(t2.source, Source::Computed);
  EXPECT_EQ(t2.point->h, 16);
  EXPECT_EQ(t2.tag, 104u);
}

TEST(KnownPoints, ACatalogPointOfThePlaceholderNameWinsAndAnUnreadableCatalogStopsTheRest) {
  const KnownPoints named(catalogOf({{"   Helen", {1, 2, 3}}, {taheo::kPlaceholderName, {4, 5, 6}}}));
  const KnownPoint jkt = named.find(taheo::kPlaceholderName);
  ASSERT_TRUE(jkt);
  EXPECT_EQ(jkt.source, Source::Catalog);
  EXPECT_EQ(jkt.point->x, 4);
  EXPECT_EQ(jkt.tag, 1u);

  // The catalog's read error comes before the placeholder and the computed
  // points, as the survey meets it reading ob.cat first.
  KnownPoints broken(catalogOf({{"   Helen", {1, 2, 3}}}, ReadError("ob.cat, line 3")));
  broken.addComputed("      T1", {11, 0, 0});
  EXPECT_TRUE(broken.find("   Helen"));
  for (const std::string& name : {taheo::kPlaceholderName, std::string("      T1"), std::string("Nowhere")})
    EXPECT_THROW(broken.find(name), ReadError) << name;
}

}  // namespace
}  // namespace tessarel
