// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/plan_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/messages.h"
#include "base/working_files.h"
#include "formats/fields.h"
#include "map/linework/text.h"

namespace tessarel::map {
namespace {

MarkKind markKindOf(PointKind kind) {
  switch (kind) {
    case PointKind::Control:
      return MarkKind::ControlTriangle;
    case PointKind::Station:
      return MarkKind::Station;
    case PointKind::Surveyed:
      return MarkKind::SurveyedPoint;
    case PointKind::Resected:
      return MarkKind::ResectedStation;
  }
  return MarkKind::ControlTriangle;
}

// Stations first: they carry the lines; then what a resection found, the
// control, and last the many surveyed points.
int priorityOf(MarkKind kind) {
  switch (kind) {
    case MarkKind::Station:
      return 0;
    case MarkKind::ResectedStation:
      return 1;
    case MarkKind::ControlTriangle:
      return 2;
    case MarkKind::SurveyedPoint:
      return 3;
  }
  return 3;
}
constexpr int kPriorities = 4;

StrokeKind strokeKindOf(LineKind kind) {
  switch (kind) {
    case LineKind::Orientation:
      return StrokeKind::Orientation;
    case LineKind::Sight:
      return StrokeKind::Sight;
    case LineKind::Triangle:
      return StrokeKind::TriangleSide;
  }
  return StrokeKind::Sight;
}

constexpr double kMinimumMetresPerPixel = 1e-5;
constexpr double kMaximumMetresPerPixel = 1e7;

double clampScale(double metresPerPixel) {
  if (!(metresPerPixel > 0) || !std::isfinite(metresPerPixel)) return 1;
  return std::clamp(metresPerPixel, kMinimumMetresPerPixel, kMaximumMetresPerPixel);
}

}  // namespace

void PlanBounds::include(double x, double y) {
  if (empty) {
    minX = maxX = x;
    minY = maxY = y;
    empty = false;
    return;
  }
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

bool PlanBounds::intersects(const PlanBounds& other) const {
  return !empty && !other.empty && minX <= other.maxX && other.minX <= maxX && minY <= other.maxY &&
         other.minY <= maxY;
}

double PlanViewport::column(double, double y) const { return left + width / 2 + (y - centreY) / metresPerPixel; }
double PlanViewport::row(double x, double) const { return top + height / 2 - (x - centreX) / metresPerPixel; }
double PlanViewport::northAt(double, double r) const { return centreX - (r - top - height / 2) * metresPerPixel; }
double PlanViewport::eastAt(double c, double) const { return centreY + (c - left - width / 2) * metresPerPixel; }

PlanBounds PlanViewport::visible() const {
  PlanBounds b;
  b.include(northAt(left, top), eastAt(left, top));
  b.include(northAt(left + width, top + height), eastAt(left + width, top + height));
  return b;
}

void PlanViewport::zoomAt(double c, double r, double factor) {
  if (!(factor > 0) || !std::isfinite(factor)) return;
  const double north = northAt(c, r);
  const double east = eastAt(c, r);
  metresPerPixel = clampScale(metresPerPixel / factor);
  centreY = east - (c - left - width / 2) * metresPerPixel;
  centreX = north + (r - top - height / 2) * metresPerPixel;
}

void PlanViewport::pan(double dColumn, double dRow) {
  centreY -= dColumn * metresPerPixel;
  centreX += dRow * metresPerPixel;
}

PlanViewport fitView(const PlanBounds& bounds, double left, double top, double width, double height,
                     double margin) {
  PlanViewport view;
  view.left = left;
  view.top = top;
  view.width = std::max(width, 1.0);
  view.height = std::max(height, 1.0);
  if (bounds.empty) return view;
  const double usableWidth = std::max(view.width - 2 * margin, 1.0);
  const double usableHeight = std::max(view.height - 2 * margin, 1.0);
  const double east = std::max(bounds.maxY - bounds.minY, kMinimumExtent);
  const double north = std::max(bounds.maxX - bounds.minX, kMinimumExtent);
  view.metresPerPixel = clampScale(std::max(east / usableWidth, north / usableHeight));
  view.centreX = bounds.centreX();
  view.centreY = bounds.centreY();
  return view;
}

double gridStep(double metresPerPixel, double minimumPixels) {
  const double wanted = clampScale(metresPerPixel) * std::max(minimumPixels, 1e-9);
  const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * decade >= wanted * (1 - 1e-12)) return m * decade;
  return 10 * decade;
}

double scaleBarLength(double metresPerPixel, double maximumPixels) {
  const double room = clampScale(metresPerPixel) * std::max(maximumPixels, 1e-9);
  const double decade = std::pow(10.0, std::floor(std::log10(room)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * decade <= room * (1 + 1e-12)) return m * decade;
  return decade;
}

PlanModel::PlanModel(Results results) : results_(std::move(results)) {
  marks_.reserve(results_.points.size());
  for (std::size_t i = 0; i < results_.points.size(); ++i) {
    const PlacedPoint& p = results_.points[i];
    const MarkKind kind = markKindOf(p.kind);
    // A free station's block names "*" as its orientation.
    const PointSign sign =
        p.kind == PointKind::Station && p.reference == "*" ? PointSign::FreeStation : PointSign::None;
    marks_.push_back(PlanMark{kind, p.position.x, p.position.y, i, priorityOf(kind), sign});
    bounds_.include(p.position.x, p.position.y);
  }

  const auto stroke = [this](StrokeKind kind, std::size_t from, std::size_t to) {
    if (from >= results_.points.size() || to >= results_.points.size()) return;
    const Point& a = results_.points[from].position;
    const Point& b = results_.points[to].position;
    strokes_.push_back(PlanStroke{kind, a.x, a.y, b.x, b.y});
  };
  bool triangleSides = false;
  strokes_.reserve(results_.lines.size());
  for (const PlanLine& line : results_.lines) {
    stroke(strokeKindOf(line.kind), line.from, line.to);
    triangleSides = triangleSides || line.kind == LineKind::Triangle;
  }
  // Triangles given only as such get their three sides here.
  if (!triangleSides) {
    for (const Results::Triangle& t : results_.triangles) {
      stroke(StrokeKind::TriangleSide, t.mark, t.reflector);
      stroke(StrokeKind::TriangleSide, t.reflector, t.station);
      stroke(StrokeKind::TriangleSide, t.station, t.mark);
    }
  }
  buildIndex();
}

void PlanModel::setLineWork(const linework::LineWork& work) {
  lineWork_ = work.lines;
  constexpr double kSamePlace = 0.001;  // m
  for (const linework::CodedPoint& coded : work.points) {
    const PointSign sign = signOfName(coded.sign);
    if (sign == PointSign::None) continue;
    const std::string name(linework::trimmed(linework::asUtf8(coded.name)));
    PlanBounds near;
    near.include(coded.position.x - kSamePlace, coded.position.y - kSamePlace);
    near.include(coded.position.x + kSamePlace, coded.position.y + kSamePlace);
    for (std::size_t i : marksIn(near)) {
      PlanMark& m = marks_[i];
      // A station keeps its own mark; the sign is the surveyed point's.
      if (m.kind == MarkKind::Station || m.sign == PointSign::FreeStation) continue;
      if (std::string(linework::trimmed(linework::asUtf8(pointOf(m).name))) == name) m.sign = sign;
    }
  }
}

std::size_t PlanModel::count(MarkKind kind) const {
  return static_cast<std::size_t>(
      std::count_if(marks_.begin(), marks_.end(), [kind](const PlanMark& m) { return m.kind == kind; }));
}

std::size_t PlanModel::count(StrokeKind kind) const {
  return static_cast<std::size_t>(
      std::count_if(strokes_.begin(), strokes_.end(), [kind](const PlanStroke& s) { return s.kind == kind; }));
}

std::string PlanModel::heightText(const PlanMark& mark) const {
  return fixedText(pointOf(mark).position.h, 3);
}

std::string PlanModel::describe(std::size_t index) const {
  namespace m = msg::plan;
  const PlanMark& mark = marks_.at(index);
  const PlacedPoint& p = pointOf(mark);
  const auto fixed = [](double value) { return fixedText(value, 3); };
  std::string kind, reference;
  switch (mark.kind) {
    case MarkKind::ControlTriangle:
      kind = m::kLegendControl;
      break;
    case MarkKind::Station:
      kind = m::kLegendStation;
      reference = m::kOrientation;
      break;
    case MarkKind::SurveyedPoint:
      kind = m::kLegendSurveyed;
      reference = m::kStation;
      break;
    case MarkKind::ResectedStation:
      kind = m::kLegendResected;
      reference = m::kMark;
      break;
  }
  std::string text = kind + " " + p.name + ":  X " + fixed(p.position.x) + "  Y " + fixed(p.position.y) + "  H " +
                     fixed(p.position.h);
  if (!reference.empty() && !p.reference.empty()) text += ";  " + reference + " " + p.reference;
  // A point of the survey that knows its station came from a row of the
  // field file; the line number is that row's.
  const std::string file =
      mark.kind == MarkKind::SurveyedPoint && !p.reference.empty() ? std::string(working::kTahDat) : p.sourceFile;
  if (!file.empty()) text += ";  " + file + ", " + std::string(m::kRow) + " " + std::to_string(p.sourceLine);
  return text;
}

void PlanModel::buildIndex() {
  if (marks_.empty()) return;
  const double east = std::max(bounds_.maxY - bounds_.minY, 1e-6);
  const double north = std::max(bounds_.maxX - bounds_.minX, 1e-6);
  // About two marks a cell over the bounds, at most 1024 cells a side.
  const double wantedCells = std::max(1.0, marks_.size() / 2.0);
  cellSize_ = std::max({std::sqrt(east * north / wantedCells), east / 1024, north / 1024});
  columns_ = std::min<std::size_t>(1024, static_cast<std::size_t>(east / cellSize_) + 1);
  rows_ = std::min<std::size_t>(1024, static_cast<std::size_t>(north / cellSize_) + 1);

  std::vector<std::uint32_t> cellOfMark(marks_.size());
  cellStart_.assign(columns_ * rows_ + 1, 0);
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    cellOfMark[i] = static_cast<std::uint32_t>(cellOf(marks_[i].x, marks_[i].y));
    ++cellStart_[cellOfMark[i] + 1];
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  cellMarks_.resize(marks_.size());
  for (std::size_t i = 0; i < marks_.size(); ++i)
    cellMarks_[next[cellOfMark[i]]++] = static_cast<std::uint32_t>(i);
}

std::size_t PlanModel::cellOf(double x, double y) const {
  const auto clampIndex = [](double v, std::size_t count) {
    if (!(v > 0)) return std::size_t(0);
    return std::min(static_cast<std::size_t>(v), count - 1);
  };
  const std::size_t column = clampIndex((y - bounds_.minY) / cellSize_, columns_);
  const std::size_t row = clampIndex((x - bounds_.minX) / cellSize_, rows_);
  return row * columns_ + column;
}

std::vector<std::size_t> PlanModel::marksIn(const PlanBounds& area) const {
  std::vector<std::size_t> found;
  if (marks_.empty() || !area.intersects(bounds_)) return found;
  const std::size_t first = cellOf(area.minX, area.minY);
  const std::size_t last = cellOf(area.maxX, area.maxY);
  const std::size_t row0 = first / columns_, column0 = first % columns_;
  const std::size_t row1 = last / columns_, column1 = last % columns_;
  for (std::size_t row = row0; row <= row1; ++row) {
    for (std::size_t column = column0; column <= column1; ++column) {
      const std::size_t cell = row * columns_ + column;
      for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const PlanMark& m = marks_[cellMarks_[k]];
        if (area.contains(m.x, m.y)) found.push_back(cellMarks_[k]);
      }
    }
  }
  return found;
}

std::optional<std::size_t> PlanModel::hitTest(double x, double y, double radius) const {
  PlanBounds around;
  around.include(x - radius, y - radius);
  around.include(x + radius, y + radius);
  std::optional<std::size_t> best;
  double bestDistance = 0;
  for (std::size_t i : marksIn(around)) {
    const PlanMark& m = marks_[i];
    const double distance = std::hypot(m.x - x, m.y - y);
    if (distance > radius) continue;
    const bool closer = !best || distance < bestDistance - 1e-9 ||
                        (distance <= bestDistance + 1e-9 && m.priority < marks_[*best].priority);
    if (closer) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

namespace {

// The places of a window's label round its mark, in the order tried.
struct Place {
  bool right;    // of the mark
  int vertical;  // 0: centred on the mark's row, -1 above it, 1 below
};
constexpr Place kPlaces[] = {{true, 0}, {false, 0}, {true, -1}, {true, 1}, {false, -1}, {false, 1}};

}  // namespace

std::vector<ShownLabel> PlanModel::labelsFor(const PlanViewport& view, const LabelWidth& width, double height,
                                             double narrowest, double gap, std::size_t maximum,
                                             const std::vector<PageBox>& keepOff) const {
  std::vector<ShownLabel> shown;
  if (marks_.empty() || maximum == 0 || !(height > 0)) return shown;
  narrowest = std::max(narrowest, 1.0);

  std::array<std::vector<std::size_t>, kPriorities> byPriority;
  for (std::size_t i : marksIn(view.visible()))
    byPriority[std::clamp(marks_[i].priority, 0, kPriorities - 1)].push_back(i);

  // Taken boxes by the cells (a label's height square) they cover: a new
  // box is checked against the boxes of its own cells only.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> taken;
  const auto cells = [&](const ShownLabel& b, auto&& f) {
    const auto c0 = static_cast<std::int64_t>(std::floor((b.left - view.left) / height));
    const auto c1 = static_cast<std::int64_t>(std::floor((b.left + b.width - view.left) / height));
    const auto r0 = static_cast<std::int64_t>(std::floor((b.top - view.top) / height));
    const auto r1 = static_cast<std::int64_t>(std::floor((b.top + b.height - view.top) / height));
    for (std::int64_t r = r0; r <= r1; ++r)
      for (std::int64_t c = c0; c <= c1; ++c)
        if (!f((static_cast<std::uint64_t>(c) << 32) ^ static_cast<std::uint64_t>(r & 0xffffffff))) return;
  };
  const auto fits = [&](const ShownLabel& b) {
    if (b.left < view.left || b.top < view.top || b.left + b.width > view.left + view.width ||
        b.top + b.height > view.top + view.height)
      return false;
    const PageBox box{b.left, b.top, b.width, b.height};
    if (std::any_of(keepOff.begin(), keepOff.end(), [&](const PageBox& k) { return overlaps(box, k); }))
      return false;
    bool free = true;
    cells(b, [&](std::uint64_t key) {
      const auto found = taken.find(key);
      if (found == taken.end()) return true;
      for (std::size_t k : found->second) {
        const ShownLabel& o = shown[k];
        if (b.left < o.left + o.width && o.left < b.left + b.width && b.top < o.top + o.height &&
            o.top < b.top + b.height) {
          free = false;
          return false;
        }
      }
      return true;
    });
    return free;
  };
  // A mark at the place of a labelled one with the same name and height (a
  // station set up on a catalog point) is named by that label.
  std::map<std::pair<double, double>, std::vector<std::size_t>> labelledAt;
  const auto namedAlready = [&](std::size_t i) {
    const auto found = labelledAt.find({marks_[i].x, marks_[i].y});
    if (found == labelledAt.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](std::size_t k) {
      return name(marks_[k]) == name(marks_[i]) && heightText(marks_[k]) == heightText(marks_[i]);
    });
  };
  for (const auto& group : byPriority) {
    for (std::size_t i : group) {
      const double column = view.column(marks_[i].x, marks_[i].y), row = view.row(marks_[i].x, marks_[i].y);
      // Right of the mark, left of it, then above or below on either side.
      const auto at = [&](const Place& p, double w) {
        const double off = p.vertical == 0 ? gap : 0.7071 * gap;
        const double top = p.vertical == 0 ? row - height / 2 : p.vertical < 0 ? row - off - height : row + off;
        return ShownLabel{i, p.right ? column + off : column - off - w, top, w, height};
      };
      // The narrowest label at each place first (it lies within the real
      // one): most marks of a crowded view end here, before their text is
      // measured.
      std::array<bool, std::size(kPlaces)> open{};
      bool any = false;
      for (std::size_t k = 0; k < open.size(); ++k) any |= open[k] = fits(at(kPlaces[k], narrowest));
      if (!any || namedAlready(i)) continue;
      const double w = std::max(width(i), narrowest);
      // A label that fits nowhere is not shown (never cut by the view's edge).
      std::optional<ShownLabel> chosen;
      for (std::size_t k = 0; k < open.size() && !chosen; ++k)
        if (open[k] && fits(at(kPlaces[k], w))) chosen = at(kPlaces[k], w);
      if (!chosen) continue;
      const ShownLabel box = *chosen;
      const std::size_t k = shown.size();
      shown.push_back(box);
      labelledAt[{marks_[i].x, marks_[i].y}].push_back(i);
      cells(box, [&](std::uint64_t key) {
        taken[key].push_back(k);
        return true;
      });
      if (shown.size() >= maximum) return shown;
    }
  }
  return shown;
}

}  // namespace tessarel::map
