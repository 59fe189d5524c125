// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_line_work.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "map/linework/arc.h"

namespace tessarel::exchange {
namespace {

// The names the results' own layers take.
constexpr std::string_view kResultLayers[] = {"control", "stations", "survey", "sightlines", "resection"};

// A layer name as a file name may carry it (Shapefile and MapInfo write a
// file per layer).
std::string safeName(const std::string& layer) {
  std::string name;
  for (char c : layer) {
    const unsigned char u = static_cast<unsigned char>(c);
    name += (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) ? '_' : c;
  }
  if (name.empty() || name == "." || name == "..") name = "_" + name;
  for (std::string_view taken : kResultLayers)
    if (name == taken) name += "_linework";
  return name;
}

// The vertices of a line in CAD axes, every arc as its chords.
std::vector<GisPoint> polylineOf(const linework::Line& line, bool withHeights) {
  std::vector<GisPoint> out;
  const auto& v = line.vertices;
  auto put = [&](const Point& p) { out.push_back({p.y, p.x, withHeights ? p.h : 0}); };
  const std::size_t segments = line.closed ? v.size() : v.size() - 1;
  put(v.front().position);
  for (std::size_t i = 0; i < segments; ++i) {
    const Point& from = v[i].position;
    const Point& to = v[(i + 1) % v.size()].position;
    if (v[i].bulge != 0) {
      const Point middle = linework::arcMiddle(from, to, v[i].bulge);
      OGRCircularString arc;
      arc.addPoint(from.y, from.x, from.h);
      arc.addPoint(middle.y, middle.x, middle.h);
      arc.addPoint(to.y, to.x, to.h);
      const std::unique_ptr<OGRGeometry> linear(arc.getLinearGeometry(4.0));
      const OGRLineString* chords = dynamic_cast<const OGRLineString*>(linear.get());
      // The first point is `from`, already put; the last is `to`, put below.
      for (int k = 1; chords && k + 1 < chords->getNumPoints(); ++k)
        out.push_back({chords->getX(k), chords->getY(k), withHeights ? chords->getZ(k) : 0});
    }
    if (!line.closed || i + 1 < segments) put(to);
  }
  return out;
}

}  // namespace

std::vector<ExportLayer> lineWorkLayers(const linework::LineWork& work, bool withHeights) {
  std::vector<ExportLayer> layers;
  auto layerFor = [&](const linework::Line& line) -> ExportLayer& {
    const bool areas = line.kind == linework::CodeKind::Contour;
    std::string name = safeName(line.layer);
    // Lines and areas cannot share a layer of the GIS formats.
    const bool mixed = std::any_of(work.lines.begin(), work.lines.end(), [&](const linework::Line& other) {
      return other.layer == line.layer && (other.kind == linework::CodeKind::Contour) != areas;
    });
    if (mixed && areas) name += "_areas";
    for (ExportLayer& l : layers)
      if (l.name == name) return l;
    ExportLayer fresh;
    fresh.name = name;
    fresh.points = false;
    fresh.areas = areas;
    fresh.flat = !withHeights;
    fresh.lineWork = true;
    fresh.textFields = {"code", "layer"};
    fresh.numberFields = {"length", "area"};
    layers.push_back(std::move(fresh));
    return layers.back();
  };
  for (const linework::Line& line : work.lines) {
    ExportFeature f;
    f.vertices = polylineOf(line, withHeights);
    f.closed = line.closed;
    f.name = linework::lineLabel(line);
    f.texts = {{"code", line.code}, {"layer", line.layer}};
    // As the list prints them, to the millimetre.
    f.numbers = {std::round(linework::planLength(line) * 1000) / 1000,
                 std::round(linework::planArea(line) * 1000) / 1000};
    layerFor(line).features.push_back(std::move(f));
  }
  return layers;
}

PointCodes pointCodes(const linework::LineWork& work) {
  PointCodes codes;
  for (const linework::Line& line : work.lines)
    for (const linework::LineVertex& v : line.vertices)
      if (!v.computed && !v.name.empty()) codes.insert({v.name, {line.code, line.layer}});
  for (const linework::CodedPoint& p : work.points) codes.insert({p.name, {p.code, p.layer}});
  return codes;
}

}  // namespace tessarel::exchange
