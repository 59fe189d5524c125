// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/plan_pages.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/fields.h"
#include "map/robust_extent.h"
#include "map/segment_clip.h"

namespace tessarel::map {
namespace {

constexpr double kLabelPad = 0.3;   // around a label's text, mm
constexpr double kMarginGap = 0.8;  // frame to a grid coordinate, mm

PageBox mapBox(const SheetLayout& layout) {
  return {layout.map.left, layout.map.top, layout.map.width, layout.map.height};
}

// Cuts the segment to the box; false when nothing is left.
bool clip(PageSegment& s, const PageBox& box) {
  double t0 = 0, t1 = 1;
  if (!clipParameters({s.column1, s.row1}, {s.column2, s.row2}, box, t0, t1)) return false;
  const double dc = s.column2 - s.column1, dr = s.row2 - s.row1;
  s = {s.column1 + dc * t0, s.row1 + dr * t0, s.column1 + dc * t1, s.row1 + dr * t1};
  return true;
}

int decimalsFor(double step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9))); }

// The grid lines of one axis inside [low, high]: multiples of `step`.
std::vector<double> gridValues(double low, double high, double step) {
  std::vector<double> values;
  for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; k += 1) values.push_back(k * step);
  return values;
}

// Crosses, ticks and the coordinates in the margin of a page.
void frameTheMap(PlanPage& page, const TextWidth& width) {
  const SheetLayout& l = page.layout;
  const PageBox map = mapBox(l);
  const PlanViewport view = sheetViewport(l, 1);
  const PlanBounds ground = view.visible();
  const double step = kGridSpacing * l.scale / 1000;
  const int decimals = decimalsFor(step);
  const double edge = 0.01;  // mm: a line this close to the frame is on it
  const std::vector<double> norths = gridValues(ground.minX, ground.maxX, step);
  const std::vector<double> easts = gridValues(ground.minY, ground.maxY, step);
  const double h = kMarginTextSize + 2 * kLabelPad;

  for (double north : norths) {
    const double row = view.row(north, 0);
    const bool onFrame = row < map.top + edge || row > map.bottom() - edge;
    if (!onFrame) {
      page.crosses.push_back({map.left, row, map.left + kCrossArm, row});
      page.crosses.push_back({map.right() - kCrossArm, row, map.right(), row});
    }
    const std::string text = fixedText(north, decimals);
    const double w = width(text, kMarginTextSize) + 2 * kLabelPad;
    const double top = std::clamp(row - w / 2, map.top, map.bottom() - w);
    page.gridLabels.push_back({text, {map.left - kMarginGap - h, top, h, w}, kMarginTextSize, true});
    page.gridLabels.push_back({text, {map.right() + kMarginGap, top, h, w}, kMarginTextSize, true});
  }
  for (double east : easts) {
    const double column = view.column(0, east);
    const bool onFrame = column < map.left + edge || column > map.right() - edge;
    if (!onFrame) {
      page.crosses.push_back({column, map.top, column, map.top + kCrossArm});
      page.crosses.push_back({column, map.bottom() - kCrossArm, column, map.bottom()});
    }
    const std::string text = fixedText(east, decimals);
    const double w = width(text, kMarginTextSize) + 2 * kLabelPad;
    const double left = std::clamp(column - w / 2, map.left, map.right() - w);
    page.gridLabels.push_back({text, {left, map.top - kMarginGap - h, w, h}, kMarginTextSize, false});
    page.gridLabels.push_back({text, {left, map.bottom() + kMarginGap, w, h}, kMarginTextSize, false});
  }
  // Crosses inside the map where the lines meet.
  for (double north : norths) {
    const double row = view.row(north, 0);
    if (row < map.top + edge || row > map.bottom() - edge) continue;
    for (double east : easts) {
      const double column = view.column(0, east);
      if (column < map.left + edge || column > map.right() - edge) continue;
      PageSegment across{column - kCrossArm, row, column + kCrossArm, row};
      PageSegment along{column, row - kCrossArm, column, row + kCrossArm};
      if (clip(across, map)) page.crosses.push_back(across);
      if (clip(along, map)) page.crosses.push_back(along);
    }
  }
}

void numberTheNeighbours(PlanPage& page, const GridSheet& sheet, const TextWidth& width) {
  const PageBox map = mapBox(page.layout);
  const double size = kMarginTextSize;
  const double h = size + 2 * kLabelPad;
  const double outer = kGridLabelBand + 1;  // from the frame: beyond the grid coordinates
  const auto text = [](int n) { return msg::plan::neighbourSheet(n); };
  const auto w = [&](int n) { return width(text(n), size) + 2 * kLabelPad; };
  const double midColumn = map.left + map.width / 2, midRow = map.top + map.height / 2;
  if (sheet.north)
    page.neighbours.push_back({text(sheet.north),
                               {midColumn - w(sheet.north) / 2, map.top - outer - h, w(sheet.north), h},
                               size,
                               false});
  if (sheet.south)
    page.neighbours.push_back({text(sheet.south),
                               {midColumn - w(sheet.south) / 2, map.bottom() + outer, w(sheet.south), h},
                               size,
                               false});
  if (sheet.west)
    page.neighbours.push_back(
        {text(sheet.west), {map.left - outer - h, midRow - w(sheet.west) / 2, h, w(sheet.west)}, size, true});
  if (sheet.east)
    page.neighbours.push_back(
        {text(sheet.east), {map.right() + outer, midRow - w(sheet.east) / 2, h, w(sheet.east)}, size, true});
}

// Labels for `own` marks (those of the page), every mark on the map being
// an obstacle and every line one to keep off.
void labelTheMarks(PlanPage& page, const PlanModel& model, const std::vector<std::size_t>& own, int decimals,
                   const TextWidth& width) {
  const PageBox map = mapBox(page.layout);
  const PlanViewport view = sheetViewport(page.layout, 1);
  LabelSpace space;
  space.area = map;
  space.gap = 0.7 * kMarkSize;
  PlanBounds around = view.visible();
  const double grow = kMarkSize * page.layout.scale / 1000;
  around.include(around.minX - grow, around.minY - grow);
  around.include(around.maxX + grow, around.maxY + grow);
  for (std::size_t i : model.marksIn(around)) {
    const PlanMark& m = model.marks()[i];
    space.marks.push_back(
        {view.column(m.x, m.y) - kMarkSize / 2, view.row(m.x, m.y) - kMarkSize / 2, kMarkSize, kMarkSize});
  }
  const PlanBounds ground = view.visible();
  for (const PlanStroke& s : model.strokes()) {
    if (std::max(s.x1, s.x2) < ground.minX || std::min(s.x1, s.x2) > ground.maxX ||
        std::max(s.y1, s.y2) < ground.minY || std::min(s.y1, s.y2) > ground.maxY)
      continue;
    PageSegment line{view.column(s.x1, s.y1), view.row(s.x1, s.y1), view.column(s.x2, s.y2), view.row(s.x2, s.y2)};
    if (clip(line, map)) space.lines.push_back(line);
  }
  for (const PageSegment& c : page.crosses) space.lines.push_back(c);
  page.drawing = planDrawing(model, view, 1, width);
  for (const PageSegment& s : page.drawing.segments()) space.lines.push_back(s);

  std::vector<std::size_t> order(own);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return model.marks()[a].priority < model.marks()[b].priority;
  });
  std::vector<LabelRequest> requests;
  requests.reserve(order.size());
  std::vector<std::vector<std::size_t>> alike(model.marks().size());
  std::map<std::pair<double, double>, std::vector<std::size_t>> labelledAt;  // marks heading a request, by place
  for (std::size_t i : order) {
    const PlanMark& m = model.marks()[i];
    const std::string name = model.name(m);
    const std::string height = labelHeight(model.pointOf(m).position.h, decimals);
    std::vector<std::size_t>& here = labelledAt[{m.x, m.y}];
    const auto same = std::find_if(here.begin(), here.end(), [&](std::size_t k) {
      const PlanMark& o = model.marks()[k];
      return model.name(o) == name && labelHeight(model.pointOf(o).position.h, decimals) == height;
    });
    if (same != here.end()) {
      alike[*same].push_back(i);
      continue;
    }
    here.push_back(i);
    const double w = std::max(width(name, kNameSize), width(height, kHeightSize)) + 2 * kLabelPad;
    const double h = kNameSize + kHeightSize + 3 * kLabelPad;
    requests.push_back({i, view.column(m.x, m.y), view.row(m.x, m.y), w, h, m.priority});
  }
  const Placement placement = placeLabels(requests, space);
  for (const PlacedLabel& p : placement.placed) {
    const PlanMark& m = model.marks()[p.mark];
    page.labels.push_back(
        {p.mark, model.name(m), labelHeight(model.pointOf(m).position.h, decimals), p, alike[p.mark]});
  }
  for (std::size_t mark : placement.unplaced) {
    page.unplaced.push_back(mark);
    page.unplaced.insert(page.unplaced.end(), alike[mark].begin(), alike[mark].end());
  }

  // The marks' labels and symbols come first: a contour's height under one
  // of them is left out (the contour has others).
  std::erase_if(page.drawing.contourLabels, [&](const DrawnText& text) {
    const auto covers = [&](const PageBox& box) { return overlaps(text.bounds, box); };
    return std::any_of(space.marks.begin(), space.marks.end(), covers) ||
           std::any_of(page.labels.begin(), page.labels.end(),
                       [&](const PageLabel& l) { return covers(l.at.box); });
  });
}

// The marks of the model inside the page's map (its own, for a page that
// stands alone) and the others (left out).
void splitByMap(const PlanModel& model, const PlanPage& page, std::vector<std::size_t>& inside,
                std::vector<std::size_t>& outside) {
  const PlanBounds ground = sheetViewport(page.layout, 1).visible();
  for (std::size_t i = 0; i < model.marks().size(); ++i) {
    const PlanMark& m = model.marks()[i];
    (ground.contains(m.x, m.y) ? inside : outside).push_back(i);
  }
}

// Keeps of marks at one place with the same name (a station on its catalog
// point) the first: a list of what a page leaves out names points.
void dropAlike(const PlanModel& model, std::vector<std::size_t>& marks) {
  std::map<std::pair<double, double>, std::vector<std::size_t>> seen;
  std::erase_if(marks, [&](std::size_t i) {
    const PlanMark& m = model.marks()[i];
    std::vector<std::size_t>& here = seen[{m.x, m.y}];
    const bool alike = std::any_of(here.begin(), here.end(),
                                   [&](std::size_t k) { return model.name(model.marks()[k]) == model.name(m); });
    if (!alike) here.push_back(i);
    return alike;
  });
}

PlanPage alonePage(const PlanModel& model, const SheetLayout& layout, const SheetOptions& options,
                   const TextWidth& width) {
  PlanPage page;
  page.layout = layout;
  frameTheMap(page, width);
  std::vector<std::size_t> inside;
  splitByMap(model, page, inside, page.leftOut);
  dropAlike(model, page.leftOut);
  labelTheMarks(page, model, inside, options.heightDecimals, width);
  return page;
}

}  // namespace

std::size_t planPageCount(const PlanModel& model, const SheetOptions& options) {
  if (!options.scale || options.choice != SheetChoice::All) return 1;
  const MapSize size = mapSize(options);
  const std::size_t sheets = sheetGrid(model, *options.scale, size.width, size.height, options.corner).size();
  return std::max<std::size_t>(1, sheets);
}

std::string labelHeight(double height, int decimals) { return fixedText(height, std::clamp(decimals, 0, 3)); }

std::string sheetNumberText(const PlanPage& page) {
  if (page.number == 0) return {};
  return msg::plan::sheetOf(page.number, page.sheets);
}

std::string namesOf(const PlanModel& model, const std::vector<std::size_t>& marks) {
  std::string text;
  for (std::size_t i : marks) {
    if (!text.empty()) text += ", ";
    text += model.name(model.marks()[i]);
  }
  return text;
}

std::vector<PlanPage> planPages(const PlanModel& model, const SheetOptions& options, const TextWidth& width) {
  if (!options.scale) {
    // Fit: the work without the far points, which are named.
    const RobustExtent extent = robustExtent(model);
    return {alonePage(model, layoutSheet(options, extent.kept), options, width)};
  }
  const double scale = *options.scale;
  if (options.choice == SheetChoice::Centred)
    return {alonePage(model, pageLayout(options, scale, options.at.x, options.at.y), options, width)};

  const MapSize size = mapSize(options);
  const std::vector<GridSheet> grid = sheetGrid(model, scale, size.width, size.height, options.corner);
  const auto pageOf = [&](const GridSheet& sheet, bool alone) {
    PlanPage page;
    page.layout = pageLayout(options, scale, sheet.extent.centreX(), sheet.extent.centreY());
    page.number = sheet.number;
    page.sheets = static_cast<int>(grid.size());
    frameTheMap(page, width);
    numberTheNeighbours(page, sheet, width);
    labelTheMarks(page, model, sheet.marks, options.heightDecimals, width);
    if (alone) {
      std::vector<bool> on(model.marks().size(), false);
      for (std::size_t i : sheet.marks) on[i] = true;
      for (std::size_t i = 0; i < on.size(); ++i)
        if (!on[i]) page.leftOut.push_back(i);
      dropAlike(model, page.leftOut);
    }
    return page;
  };
  switch (options.choice) {
    case SheetChoice::Number:
      if (options.sheet < 1 || options.sheet > static_cast<int>(grid.size()))
        throw CommandError(msg::plan::noSuchSheet(options.sheet, static_cast<int>(grid.size())));
      return {pageOf(grid[static_cast<std::size_t>(options.sheet - 1)], true)};
    case SheetChoice::At:
      return {pageOf(sheetAt(grid, options.at, scale, size.width, size.height, options.corner), true)};
    case SheetChoice::All:
    case SheetChoice::Centred:
      break;
  }
  if (grid.empty()) return {alonePage(model, pageLayout(options, scale, 0, 0), options, width)};
  std::vector<PlanPage> pages;
  pages.reserve(grid.size());
  for (const GridSheet& sheet : grid) pages.push_back(pageOf(sheet, false));
  return pages;
}

}  // namespace tessarel::map
