// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/same_name_points.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "exchange/exchange_messages.h"
#include "formats/fields.h"

namespace tessarel::exchange {

namespace {

// A millimetre, with room for the last bit of coordinates read back from
// three decimals.
constexpr double kSameMetres = 0.001 + 1e-9;

}  // namespace

bool samePosition(const GisPoint& a, const GisPoint& b) {
  return std::hypot(a.north - b.north, a.east - b.east) <= kSameMetres &&
         std::abs(a.height - b.height) <= kSameMetres;
}

PointsOncePerName oncePerName(const std::vector<const ExportFeature*>& features) {
  PointsOncePerName out;
  std::map<std::string, std::size_t> kept, differing;
  for (const ExportFeature* f : features) {
    const GisPoint& at = f->vertices.front();
    const auto [first, added] = kept.emplace(f->name, out.kept.size());
    if (added) {
      out.kept.push_back(f);
      continue;
    }
    const GisPoint& firstAt = out.kept[first->second]->vertices.front();
    const auto known = differing.find(f->name);
    if (known == differing.end() && samePosition(firstAt, at)) {
      if (std::find(out.repeated.begin(), out.repeated.end(), f->name) == out.repeated.end())
        out.repeated.push_back(f->name);
      continue;
    }
    if (known == differing.end()) {
      differing.emplace(f->name, out.differing.size());
      out.differing.push_back({f->name, {firstAt}});
    }
    std::vector<GisPoint>& positions = out.differing[differing.at(f->name)].positions;
    bool met = false;
    for (const GisPoint& p : positions) met = met || samePosition(p, at);
    if (!met) positions.push_back(at);
  }
  // A name that turned out to differ is not also a plain repeat.
  std::erase_if(out.repeated, [&](const std::string& name) { return differing.count(name) > 0; });
  return out;
}

PointsOncePerName oncePerName(const ExportLayer& layer) {
  std::vector<const ExportFeature*> features;
  for (const ExportFeature& f : layer.features) features.push_back(&f);
  return oncePerName(features);
}

std::vector<std::string> differingNamesText(const std::vector<DifferingName>& differing, std::size_t& unlisted) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < differing.size() && i < kListedNames; ++i) {
    std::vector<std::string> positions;
    for (const GisPoint& p : differing[i].positions)
      positions.push_back("X " + fixedText(p.north, 3) + ", Y " + fixedText(p.east, 3) + ", H " +
                          fixedText(p.height, 3));
    texts.push_back(msg::namePositions(differing[i].name, positions));
  }
  unlisted = differing.size() - texts.size();
  return texts;
}

}  // namespace tessarel::exchange
