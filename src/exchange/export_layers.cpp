// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_layers.h"

#include <cpl_string.h>

#include <algorithm>
#include <string_view>

#include "base/cp1251.h"

namespace tessarel::exchange {
namespace {

// Names in the working files are bytes as the user wrote them: UTF-8, or
// Windows-1251 from a Russian editor.
std::string asUtf8(std::string_view bytes) {
  const std::string text(bytes);
  if (CPLIsUTF8(text.c_str(), static_cast<int>(text.size()))) return text;
  return cp1251::toUtf8(text);
}

ExportLayer emptyLayer(std::string name, bool points, std::vector<std::string> textFields) {
  ExportLayer layer;
  layer.name = std::move(name);
  layer.points = points;
  layer.textFields = std::move(textFields);
  return layer;
}

ExportFeature pointFeature(const PlacedPoint& p) {
  ExportFeature f;
  f.vertices = {toGis(p.position)};
  f.name = asUtf8(p.name);
  f.height = p.position.h;
  return f;
}

std::string lineKindName(LineKind kind) {
  switch (kind) {
    case LineKind::Orientation:
      return "orientation";
    case LineKind::Sight:
      return "sight";
    case LineKind::Triangle:
      return "triangle";
  }
  return {};
}

}  // namespace

GisPoint toGis(const Point& survey) { return GisPoint{survey.y, survey.x, survey.h}; }

std::string kindName(PointKind kind) {
  switch (kind) {
    case PointKind::Control:
      return "control";
    case PointKind::Station:
      return "station";
    case PointKind::Surveyed:
      return "survey";
    case PointKind::Resected:
      return "resected";
  }
  return {};
}

std::vector<ExportLayer> buildLayers(const Results& results, const LayerSet& chosen, const PointCodes& codes) {
  ExportLayer control = emptyLayer("control", true, {"kind"});
  ExportLayer stations = emptyLayer("stations", true, {"kind", "orient"});
  ExportLayer survey = emptyLayer("survey", true, {"kind", "station"});
  ExportLayer sightlines = emptyLayer("sightlines", false, {"kind", "station", "target"});
  ExportLayer resection = emptyLayer("resection", false, {"kind", "station", "mark", "reflector"});
  // A free station goes into its own layer, not into `stations`, with the
  // lines to the known points its adjustment used beside the sight lines.
  ExportLayer freeStations = emptyLayer("freestations", true, {"kind"});
  ExportLayer freeSights = emptyLayer("freesights", false, {"kind", "station", "target"});

  std::vector<bool> isFree(results.points.size(), false);
  for (const Results::FreeStation& s : results.freeStations) {
    isFree.at(s.station) = true;
    const PlacedPoint& station = results.points.at(s.station);
    for (std::size_t known : s.known) {
      const PlacedPoint& target = results.points.at(known);
      ExportFeature f;
      f.vertices = {toGis(station.position), toGis(target.position)};
      f.name = asUtf8(station.name) + " - " + asUtf8(target.name);
      f.texts = {{"kind", kFreeStationKind}, {"station", asUtf8(station.name)}, {"target", asUtf8(target.name)}};
      freeSights.features.push_back(std::move(f));
    }
  }

  for (std::size_t i = 0; i < results.points.size(); ++i) {
    const PlacedPoint& p = results.points[i];
    ExportFeature f = pointFeature(p);
    const std::string kind = kindName(p.kind);
    if (isFree[i]) {
      f.texts = {{"kind", kFreeStationKind}};
      freeStations.features.push_back(std::move(f));
      continue;
    }
    switch (p.kind) {
      case PointKind::Control:
        f.texts = {{"kind", kind}};
        control.features.push_back(std::move(f));
        break;
      case PointKind::Station:
      case PointKind::Resected:
        f.texts = {{"kind", kind}, {"orient", asUtf8(p.reference)}};
        stations.features.push_back(std::move(f));
        break;
      case PointKind::Surveyed: {
        f.texts = {{"kind", kind}, {"station", asUtf8(p.reference)}};
        const auto coded = codes.find(f.name);
        if (coded != codes.end()) {
          f.texts.push_back({"code", coded->second.code});
          f.cadLayer = coded->second.layer;
        }
        survey.features.push_back(std::move(f));
        break;
      }
    }
  }
  for (const PlanLine& l : results.lines) {
    if (l.kind == LineKind::Triangle) continue;  // drawn whole, below
    const PlacedPoint& from = results.points.at(l.from);
    const PlacedPoint& to = results.points.at(l.to);
    ExportFeature f;
    f.vertices = {toGis(from.position), toGis(to.position)};
    f.name = asUtf8(from.name) + " - " + asUtf8(to.name);
    f.texts = {{"kind", lineKindName(l.kind)}, {"station", asUtf8(from.name)}, {"target", asUtf8(to.name)}};
    sightlines.features.push_back(std::move(f));
  }
  for (const Results::Triangle& t : results.triangles) {
    const PlacedPoint& mark = results.points.at(t.mark);
    const PlacedPoint& reflector = results.points.at(t.reflector);
    const PlacedPoint& station = results.points.at(t.station);
    ExportFeature f;
    f.vertices = {toGis(mark.position), toGis(reflector.position), toGis(station.position), toGis(mark.position)};
    f.name = asUtf8(station.name);
    f.texts = {{"kind", lineKindName(LineKind::Triangle)},
               {"station", asUtf8(station.name)},
               {"mark", asUtf8(mark.name)},
               {"reflector", asUtf8(reflector.name)}};
    resection.features.push_back(std::move(f));
  }

  if (std::any_of(survey.features.begin(), survey.features.end(),
                  [](const ExportFeature& f) { return !f.cadLayer.empty(); }))
    survey.textFields.push_back("code");

  std::vector<ExportLayer> layers;
  const std::pair<bool, ExportLayer*> all[] = {{chosen.control, &control},       {chosen.stations, &stations},
                                               {chosen.stations, &freeStations}, {chosen.survey, &survey},
                                               {chosen.sightlines, &sightlines}, {chosen.sightlines, &freeSights},
                                               {chosen.resection, &resection}};
  for (const auto& [wanted, layer] : all)
    if (wanted && !layer->features.empty()) layers.push_back(std::move(*layer));
  return layers;
}

std::string pointCode(const ExportFeature& point) {
  for (const Attribute& a : point.texts)
    if (a.field == "code" && !a.text.empty()) return a.text;
  return point.texts.empty() ? std::string() : point.texts.front().text;
}

}  // namespace tessarel::exchange
