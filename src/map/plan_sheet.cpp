// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/plan_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/numbers.h"

namespace tessarel::map {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Sizes of the page, mm: 20 mm at the left for binding, 5 mm elsewhere;
// under the map's margin a line for the scale and its bar, at the foot a
// strip for the legend and the title block.
constexpr double kBinding = 20, kEdge = 5, kScaleLine = 12, kStrip = 50, kTitleWidth = 120;
constexpr double kMapStep = 50;

double inSteps(double room) { return std::max(kMapStep, std::floor(room / kMapStep) * kMapStep); }

}  // namespace

std::optional<double> parseScale(std::string_view text) {
  const std::string t = lowered(text);
  if (t == "fit") return std::nullopt;
  if (t.size() > 2 && t.compare(0, 2, "1:") == 0) {
    const std::string digits = t.substr(2);
    if (digits.size() <= 8 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const double scale = std::stod(digits);
      if (scale >= 1 && scale <= 1e7) return scale;
    }
  }
  throw CommandError(msg::plan::badScale(text));
}

SheetOptions parsePaper(std::string_view text) {
  const std::string t = lowered(text);
  SheetOptions options;
  const std::string size = t.substr(0, t.find('-'));
  const std::string orientation = t.find('-') == std::string::npos ? "portrait" : t.substr(t.find('-') + 1);
  if (size == "a4") {
    options.paper = Paper::A4;
  } else if (size == "a3") {
    options.paper = Paper::A3;
  } else {
    throw CommandError(msg::plan::badPaper(text));
  }
  if (orientation != "portrait" && orientation != "landscape") throw CommandError(msg::plan::badPaper(text));
  options.landscape = orientation == "landscape";
  return options;
}

int parseSheetNumber(std::string_view text) {
  if (!text.empty() && text.size() <= 6 && text[0] != '0' &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::stoi(std::string(text));
  throw CommandError(msg::plan::badSheet(text));
}

std::optional<PlanPoint> parseGridOrigin(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < text.size();) {
    if (blank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !blank(text[end])) ++end;
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  if (words.empty()) return std::nullopt;
  if (words.size() == 2) {
    const std::optional<double> x = parseNumberToken(words[0]), y = parseNumberToken(words[1]);
    constexpr double kFarthest = 1e8;
    if (x && y && std::abs(*x) <= kFarthest && std::abs(*y) <= kFarthest) return PlanPoint{*x, *y};
  }
  throw CommandError(msg::plan::badGridOrigin(text));
}

int parseHeightDecimals(std::string_view text) {
  if (text == "2" || text == "3") return text[0] - '0';
  throw CommandError(msg::plan::badHeightDecimals(text));
}

SheetOptions sheetOptionsOf(std::string_view paper, std::string_view scale, std::string_view gridOrigin,
                            int heightDecimals) {
  SheetOptions options = paper.empty() ? SheetOptions{} : parsePaper(paper);
  options.scale = scale.empty() ? std::nullopt : parseScale(scale);
  options.corner = parseGridOrigin(gridOrigin);
  options.heightDecimals = heightDecimals;
  return options;
}

PlanFileKind planFileKind(std::string_view path) {
  const auto dot = path.rfind('.');
  const std::string ending = dot == std::string_view::npos ? std::string() : lowered(path.substr(dot + 1));
  if (ending == "pdf") return PlanFileKind::Pdf;
  if (ending == "png") return PlanFileKind::Png;
  if (ending == "svg") return PlanFileKind::Svg;
  throw CommandError(msg::plan::badPlanFile(path));
}

const std::vector<double>& standardScales() {
  static const std::vector<double> scales = {100,   200,   250,   500,    1000,   2000,   2500,   5000,   10000,
                                             20000, 25000, 50000, 100000, 200000, 250000, 500000, 1000000};
  return scales;
}

std::string scaleText(double scale) { return "1:" + std::to_string(static_cast<long long>(std::llround(scale))); }

std::vector<TitleRow> titleRows(const Particulars& p, double scale, const std::string& sheet) {
  namespace m = msg::plan;
  std::vector<TitleRow> rows = {
      {m::kObject, p.object},
      {m::kLocation, p.location},
      {m::kCustomer, p.customer},
      {m::kContractor, p.contractor},
      {m::kContract, p.contract},
      {m::kInstrument, p.instrument},
      {m::kCoordinateSystem, p.coordinateSystem},
      {m::kHeightSystem, p.heightSystem},
      {m::kComputedBy, p.computedBy},
      {m::kCheckedBy, p.checkedBy},
      {m::kDate, p.date},
  };
  if (!sheet.empty()) rows.push_back({m::kSheet, sheet});
  rows.push_back({m::kScale, scaleText(scale)});
  return rows;
}

MapSize mapSize(const SheetOptions& options) {
  const double shortSide = options.paper == Paper::A4 ? 210 : 297;
  const double longSide = options.paper == Paper::A4 ? 297 : 420;
  const double pageWidth = options.landscape ? longSide : shortSide;
  const double pageHeight = options.landscape ? shortSide : longSide;
  return {inSteps(pageWidth - kBinding - kEdge - 2 * kMarginBand),
          inSteps(pageHeight - 2 * kEdge - 2 * kMarginBand - kScaleLine - kStrip)};
}

SheetLayout pageLayout(const SheetOptions& options, double scale, double centreX, double centreY) {
  SheetLayout layout;
  const double shortSide = options.paper == Paper::A4 ? 210 : 297;
  const double longSide = options.paper == Paper::A4 ? 297 : 420;
  layout.pageWidth = options.landscape ? longSide : shortSide;
  layout.pageHeight = options.landscape ? shortSide : longSide;
  layout.frame = {kBinding, kEdge, layout.pageWidth - kBinding - kEdge, layout.pageHeight - 2 * kEdge};
  const MapSize size = mapSize(options);
  const double above = layout.frame.height - kStrip - kScaleLine;  // room for the map and its margin
  layout.map = {layout.frame.left + (layout.frame.width - size.width) / 2,
                layout.frame.top + (above - size.height) / 2, size.width, size.height};
  layout.scaleLine = {layout.frame.left, layout.map.top + layout.map.height + kMarginBand, layout.frame.width,
                      kScaleLine};
  const double stripTop = layout.frame.top + layout.frame.height - kStrip;
  const double titleWidth = std::min(kTitleWidth, layout.frame.width * 0.62);
  layout.title = {layout.frame.left + layout.frame.width - titleWidth, stripTop, titleWidth, kStrip};
  layout.legend = {layout.frame.left, stripTop, layout.frame.width - titleWidth, kStrip};
  layout.scale = scale;
  layout.centreX = centreX;
  layout.centreY = centreY;
  return layout;
}

SheetLayout layoutSheet(const SheetOptions& options, const PlanBounds& b) {
  const double centreX = b.empty ? 0 : b.centreX(), centreY = b.empty ? 0 : b.centreY();
  if (options.scale) return pageLayout(options, *options.scale, centreX, centreY);
  // Fit: a 5 mm margin inside the map on each side.
  const MapSize size = mapSize(options);
  const double east = b.empty ? kMinimumExtent : std::max(b.maxY - b.minY, kMinimumExtent);
  const double north = b.empty ? kMinimumExtent : std::max(b.maxX - b.minX, kMinimumExtent);
  const double needed = 1000 * std::max(east / (size.width - 10), north / (size.height - 10));
  double scale = std::ceil(needed);
  for (double s : standardScales()) {
    if (s >= needed) {
      scale = s;
      break;
    }
  }
  return pageLayout(options, scale, centreX, centreY);
}

PlanViewport sheetViewport(const SheetLayout& layout, double dotsPerMillimetre) {
  PlanViewport view;
  view.left = layout.map.left * dotsPerMillimetre;
  view.top = layout.map.top * dotsPerMillimetre;
  view.width = layout.map.width * dotsPerMillimetre;
  view.height = layout.map.height * dotsPerMillimetre;
  view.centreX = layout.centreX;
  view.centreY = layout.centreY;
  // 1 mm of paper is scale/1000 m of ground.
  view.metresPerPixel = layout.scale / 1000 / dotsPerMillimetre;
  return view;
}

}  // namespace tessarel::map
