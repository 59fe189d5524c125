// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/relief_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/ui.h"
#include "base/utf8.h"
#include "commands/line_work_step.h"
#include "commands/main_commands.h"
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

// What the edge of the model is, and what became of each line of a
// boundary code.
void edgeReport(const std::vector<BoundaryLineUse>& lines, map::ModelEdge edge, double maxSideM,
                std::vector<std::string>& report) {
  namespace text = msg::relief;
  auto named = [](const BoundaryLineUse& l) { return text::codedLine(l.label, l.codesLine, kCodesFile); };
  const auto taken = std::find_if(lines.begin(), lines.end(),
                                  [](const BoundaryLineUse& l) { return l.use == BoundaryLineUse::Use::Taken; });
  if (taken != lines.end() && edge == map::ModelEdge::BoundaryLine) {
    report.push_back(text::boundaryLine(named(*taken)));
  } else {
    if (taken != lines.end()) report.push_back(text::boundaryRefusedLine(named(*taken)));
    report.push_back(text::maxSideLine(maxSideM));
  }
  if (taken != lines.end() && taken->notGround > 0)
    report.push_back(text::boundaryNotGroundLine(taken->notGround));
  for (const BoundaryLineUse& l : lines) {
    if (l.use == BoundaryLineUse::Use::Open) report.push_back(text::boundaryOpenLine(named(l)));
    if (l.use == BoundaryLineUse::Use::NotFirst) report.push_back(text::boundaryNotFirstLine(named(l)));
  }
}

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

ReliefInput reliefInput(const map::Results& results, const SurveyCodes* codes, double maxSideM) {
  ReliefInput made;
  map::TerrainInput& input = made.terrain;
  input.maxSideM = maxSideM;
  std::unordered_set<std::string> notGround;
  if (codes) {
    for (const linework::CodedLine& coded : codes->codes.lines) {
      const linework::CodeEntry* entry = codes->table.find(coded.code);
      if (entry && !entry->ground) notGround.insert(coded.name);
    }
    const linework::Line* boundary = nullptr;
    for (const linework::Line& line : codes->work.lines) {
      const linework::CodeEntry* entry = codes->table.find(line.code);
      if (!entry || !entry->boundary) continue;
      BoundaryLineUse use{linework::lineLabel(line), line.codesLine, BoundaryLineUse::Use::Taken, 0};
      if (!line.closed) {
        use.use = BoundaryLineUse::Use::Open;
      } else if (boundary) {
        use.use = BoundaryLineUse::Use::NotFirst;
      } else {
        boundary = &line;
        for (const linework::LineVertex& v : line.vertices) {
          if (notGround.contains(v.name)) {
            ++use.notGround;
          } else {
            input.boundary.push_back({v.position.x, v.position.y, v.position.h});
          }
        }
      }
      made.boundaryLines.push_back(std::move(use));
    }
    for (const linework::Line& line : codes->work.lines) {
      const linework::CodeEntry* entry = codes->table.find(line.code);
      if (&line == boundary || !entry || !entry->breakline || !entry->ground) continue;
      std::vector<linework::LineVertex> vertices = line.vertices;
      if (line.closed) vertices.push_back(vertices.front());
      // A vertex that is no ground (a line joined to a pole) would bring its
      // height in with the line: the line is broken there instead.
      const std::string name = msg::relief::codedLine(linework::lineLabel(line), line.codesLine, kCodesFile);
      map::Breakline piece;
      auto keep = [&] {
        if (piece.vertices.size() >= 2) {
          input.breaklines.push_back(piece);
          made.breaklineNames.push_back(name);
        }
        piece.vertices.clear();
      };
      for (const linework::LineVertex& v : vertices) {
        if (notGround.contains(v.name)) {
          keep();
          continue;
        }
        piece.vertices.push_back({v.position.x, v.position.y, v.position.h});
      }
      keep();
    }
  }
  input.points.reserve(results.points.size());
  for (const map::PlacedPoint& p : results.points) {
    std::string name = nameText(p.name);
    const bool ground = !notGround.contains(name);
    input.points.push_back({std::move(name), p.position.x, p.position.y, p.position.h, ground});
  }
  return made;
}

std::vector<std::string> reliefReport(const ReliefInput& input, const map::Relief& relief, double maxSideM) {
  namespace text = msg::relief;
  const map::TerrainModel& model = relief.terrain;
  // Points beyond the edge and points of a code that is not ground are
  // counted only when there are any.
  std::vector<std::string> report{text::pointsLine(model.vertices.size(), model.groundPoints)};
  if (model.repeatedPoints > 0) report.push_back(text::repeatedLine(model.repeatedPoints));
  if (model.pointsOutside > 0) report.push_back(text::outsideLine(model.pointsOutside));
  const auto leftOut =
      static_cast<std::size_t>(std::count_if(input.terrain.points.begin(), input.terrain.points.end(),
                                             [](const map::TerrainPoint& p) { return !p.ground; }));
  if (leftOut > 0) report.push_back(text::notGroundLine(leftOut));
  for (std::string line :
       {text::trianglesLine(model.triangles.size()),
        text::breaklinesLine(relief.breaklines, model.breaklineSegments),
        text::levelsLine(relief.contours.contours.size(), relief.contours.levels, relief.contours.intervalM)})
    report.push_back(std::move(line));
  if (relief.contours.smoothed) report.push_back(std::string(text::kSmoothedLine));
  edgeReport(input.boundaryLines, model.edge, maxSideM, report);
  report.push_back(text::conflictsLine(model.conflicts.size()));
  for (const map::PointConflict& c : model.conflicts)
    report.push_back(text::conflictLine(c.keptName, c.droppedName, c.x, c.y, c.keptH, c.droppedH));
  // A line by its place in the codes file; the boundary comes after the breaklines.
  auto lineName = [&](std::size_t i) {
    if (i < input.breaklineNames.size()) return input.breaklineNames[i];
    const auto taken = std::find_if(input.boundaryLines.begin(), input.boundaryLines.end(),
                                    [](const BoundaryLineUse& l) { return l.use == BoundaryLineUse::Use::Taken; });
    if (i == input.terrain.breaklines.size() && taken != input.boundaryLines.end())
      return text::codedLine(taken->label, taken->codesLine, kCodesFile);
    return std::to_string(i + 1);
  };
  if (!model.crossings.empty()) {
    report.push_back(text::crossingsLine(model.crossings.size()));
    for (const map::BreaklineCrossing& c : model.crossings)
      report.push_back(
          text::crossingLine(lineName(c.firstLine), lineName(c.secondLine), c.x, c.y, c.firstH, c.secondH));
  }
  if (!model.throughVertices.empty()) {
    report.push_back(text::throughVerticesLine(model.throughVertices.size()));
    for (const map::LineThroughVertex& t : model.throughVertices) {
      const std::string vertex =
          t.pointName.empty() ? text::lineVertexWord(lineName(t.vertexLine)) : text::pointWord(t.pointName);
      report.push_back(text::throughVertexLine(lineName(t.line), vertex, t.x, t.y, t.vertexH, t.lineH));
    }
  }
  return report;
}

void MainCommands::computeRelief(const ReliefRequest& request) {
  const double interval = reliefInterval(request.interval);
  const double maxSide = reliefMaxSide(request.maxSide);
  const map::Results results = map::readResults();
  const std::optional<SurveyCodes> codes = surveyCodes(*this, results);
  const ReliefInput read = reliefInput(results, codes ? &*codes : nullptr, maxSide);
  auto made = std::make_shared<map::Relief>(map::computeRelief(read.terrain, {interval, request.smooth}));
  if (made->terrain.triangles.empty()) {
    relief.reset();
    ui.message(std::string(msg::relief::kNoPoints));
    return;
  }
  const std::vector<std::string> report = reliefReport(read, *made, maxSide);
  relief = std::move(made);
  ui.report(std::string(msg::relief::kCaption), report);
}

}  // namespace tessarel
