// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/relief_command.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "base/cp1251.h"
#include "base/errors.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/utf8.h"
#include "commands/relief_messages.h"
#include "map/terrain/relief.h"

namespace tessarel {
namespace {

// A number typed as the user types it: blanks round it, a comma or a point.
bool readMetres(std::string text, double& value) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  text.erase(0, start);
  for (char& c : text)
    if (c == ',') c = '.';
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string nameText(const std::string& bytes) { return utf8::isValid(bytes) ? bytes : cp1251::toUtf8(bytes); }

}  // namespace

double reliefInterval(const std::string& text) {
  double value = 0;
  if (!readMetres(text, value) || !map::isContourInterval(value))
    throw ConversionError(msg::relief::badInterval(text));
  return value;
}

double reliefMaxSide(const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return kDefaultMaxSideM;
  double value = 0;
  if (!readMetres(text, value) || value <= 0) throw ConversionError(msg::relief::badMaxSide(text));
  return value;
}

map::TerrainInput reliefInput(const map::Results& results, double maxSideM) {
  map::TerrainInput input;
  input.maxSideM = maxSideM;
  input.points.reserve(results.points.size());
  for (const map::PlacedPoint& p : results.points) {
    input.points.push_back({nameText(p.name), p.position.x, p.position.y, p.position.h, true});
  }
  return input;
}

void MainCommands::computeRelief(const ReliefRequest& request) {
  namespace text = msg::relief;
  const double interval = reliefInterval(request.interval);
  const double maxSide = reliefMaxSide(request.maxSide);
  auto made = std::make_shared<map::Relief>(
      map::computeRelief(reliefInput(map::readResults(), maxSide), {interval, request.smooth}));
  const map::TerrainModel& model = made->terrain;
  if (model.triangles.empty()) {
    relief.reset();
    ui.message(std::string(text::kNoPoints));
    return;
  }
  std::vector<std::string> report{
      text::pointsLine(model.vertices.size(), model.groundPoints),
      text::trianglesLine(model.triangles.size()),
      text::breaklinesLine(made->breaklines, model.breaklineSegments),
      text::levelsLine(made->contours.contours.size(), made->contours.levels, interval),
      text::maxSideLine(maxSide),
      text::conflictsLine(model.conflicts.size()),
  };
  for (const map::PointConflict& c : model.conflicts)
    report.push_back(text::conflictLine(c.keptName, c.droppedName, c.x, c.y, c.keptH, c.droppedH));
  if (!model.crossings.empty()) {
    report.push_back(text::crossingsLine(model.crossings.size()));
    for (const map::BreaklineCrossing& c : model.crossings)
      report.push_back(text::crossingLine(c.firstLine, c.secondLine, c.x, c.y, c.firstH, c.secondH));
  }
  relief = std::move(made);
  ui.report(std::string(text::kCaption), report);
}

}  // namespace tessarel
