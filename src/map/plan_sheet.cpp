// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/plan_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <string>

#include "base/errors.h"
#include "base/messages.h"

namespace tessarel::map {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The median of the values (the upper one of an even count).
double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Sizes of the sheet, mm: the frame keeps 20 mm at the left for binding and
// 5 mm elsewhere; the legend and the title block share a strip at its foot.
constexpr double kBinding = 20, kEdge = 5, kStrip = 50, kTitleWidth = 120;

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

std::vector<TitleRow> titleRows(const Particulars& p, double scale) {
  namespace m = msg::plan;
  return {
      {m::kObject, p.object},
      {m::kLocation, p.location},
      {m::kCustomer, p.customer},
      {m::kContractor, p.contractor},
      {m::kComputedBy, p.computedBy},
      {m::kCheckedBy, p.checkedBy},
      {m::kDate, p.date},
      {m::kScale, scaleText(scale)},
  };
}

SheetLayout layoutSheet(const SheetOptions& options, const PlanModel& model) {
  SheetLayout layout;
  const double shortSide = options.paper == Paper::A4 ? 210 : 297;
  const double longSide = options.paper == Paper::A4 ? 297 : 420;
  layout.pageWidth = options.landscape ? longSide : shortSide;
  layout.pageHeight = options.landscape ? shortSide : longSide;
  layout.frame = {kBinding, kEdge, layout.pageWidth - kBinding - kEdge, layout.pageHeight - 2 * kEdge};
  layout.map = {layout.frame.left, layout.frame.top, layout.frame.width, layout.frame.height - kStrip};
  const double titleWidth = std::min(kTitleWidth, layout.frame.width * 0.62);
  layout.title = {layout.frame.left + layout.frame.width - titleWidth, layout.map.top + layout.map.height,
                  titleWidth, kStrip};
  layout.legend = {layout.frame.left, layout.title.top, layout.frame.width - titleWidth, kStrip};

  const PlanBounds& b = model.bounds();
  if (options.scale) {
    layout.scale = *options.scale;
    if (!b.empty) {
      std::vector<double> north, east;
      north.reserve(model.marks().size());
      east.reserve(model.marks().size());
      for (const PlanMark& m : model.marks()) {
        north.push_back(m.x);
        east.push_back(m.y);
      }
      layout.centreX = median(std::move(north));
      layout.centreY = median(std::move(east));
    }
    return layout;
  }
  // Fit: a 5 mm margin inside the map on each side.
  const double east = b.empty ? kMinimumExtent : std::max(b.maxY - b.minY, kMinimumExtent);
  const double north = b.empty ? kMinimumExtent : std::max(b.maxX - b.minX, kMinimumExtent);
  const double needed =
      1000 * std::max(east / std::max(layout.map.width - 10, 1.0), north / std::max(layout.map.height - 10, 1.0));
  layout.scale = std::ceil(needed);
  for (double s : standardScales()) {
    if (s >= needed) {
      layout.scale = s;
      break;
    }
  }
  if (!b.empty) {
    layout.centreX = b.centreX();
    layout.centreY = b.centreY();
  }
  return layout;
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
