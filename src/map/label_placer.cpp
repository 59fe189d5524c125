// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/label_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tessarel::map {
namespace {

// Boxes and lines by the cells of a square grid over the map they touch: a
// candidate is checked against what lies in its own cells only.
class PageIndex {
 public:
  PageIndex(const PageBox& area, double cell)
      : area_(area),
        cell_(cell),
        columns_(static_cast<std::size_t>(std::max(1.0, std::ceil(area.width / cell)))),
        rows_(static_cast<std::size_t>(std::max(1.0, std::ceil(area.height / cell)))),
        cells_(columns_ * rows_) {}

  void add(const PageBox& box, std::size_t item) {
    forCells(box, [&](std::vector<std::size_t>& c) { c.push_back(item); });
  }
  // Every item in the cells of `box`, possibly more than once.
  template <typename F>
  void visit(const PageBox& box, F&& f) const {
    const auto [c0, c1, r0, r1] = span(box);
    for (std::size_t r = r0; r <= r1; ++r)
      for (std::size_t c = c0; c <= c1; ++c)
        for (std::size_t item : cells_[r * columns_ + c]) f(item);
  }

 private:
  std::array<std::size_t, 4> span(const PageBox& box) const {
    const auto at = [this](double v, std::size_t count) {
      const double k = std::floor(v / cell_);
      if (!(k > 0)) return std::size_t(0);
      return std::min(static_cast<std::size_t>(k), count - 1);
    };
    return {at(box.left - area_.left, columns_), at(box.right() - area_.left, columns_),
            at(box.top - area_.top, rows_), at(box.bottom() - area_.top, rows_)};
  }
  template <typename F>
  void forCells(const PageBox& box, F&& f) {
    const auto [c0, c1, r0, r1] = span(box);
    for (std::size_t r = r0; r <= r1; ++r)
      for (std::size_t c = c0; c <= c1; ++c) f(cells_[r * columns_ + c]);
  }

  PageBox area_;
  double cell_;
  std::size_t columns_, rows_;
  std::vector<std::vector<std::size_t>> cells_;
};

PageBox boxOf(const PageSegment& s) {
  const double left = std::min(s.column1, s.column2), top = std::min(s.row1, s.row2);
  return {left, top, std::max(s.column1, s.column2) - left, std::max(s.row1, s.row2) - top};
}

// The point of the box nearest to (column, row): where a leader ends.
PageSegment leaderTo(const PageBox& box, double column, double row) {
  return {column, row, std::clamp(column, box.left, box.right()), std::clamp(row, box.top, box.bottom())};
}

constexpr int kRings = 6;            // the places at 1 to 6 gaps from the mark
constexpr double kCellMm = 8;        // cell of the page index
constexpr double kCrossingCost = 4;  // a line crossed costs more than moving out by one ring
constexpr int kSlides = 4;           // steps of a label slid along its side of the mark, each way
constexpr int kRepairRings = 2;      // rings whose places a stuck label may take from another

// A place of a label: its box, how far out (ring 1: next to the mark) and
// what it costs besides lines crossed.
struct Candidate {
  PageBox box;
  int ring = 1;
  double cost = 0;
};

// The eight places around the mark at `d` from its centre.
PageBox around(const LabelRequest& r, int place, double d) {
  const double w = r.width, h = r.height, diagonal = d * 0.7071;
  switch (place) {
    case 0:
      return {r.column + d, r.row - h / 2, w, h};
    case 1:
      return {r.column + diagonal, r.row - diagonal - h, w, h};
    case 2:
      return {r.column + diagonal, r.row + diagonal, w, h};
    case 3:
      return {r.column - d - w, r.row - h / 2, w, h};
    case 4:
      return {r.column - diagonal - w, r.row - diagonal - h, w, h};
    case 5:
      return {r.column - diagonal - w, r.row + diagonal, w, h};
    case 6:
      return {r.column - w / 2, r.row - d - h, w, h};
    default:
      return {r.column - w / 2, r.row + d, w, h};
  }
}

// The places of a label at `ring`: the eight around the mark, then the
// label above and below slid sideways (until its edge is over the mark)
// and those left and right slid up and down (until its edge is level with
// the mark): in a corner of the map or between marks a slid place is often
// the only free one. The eight come first and cost least, in the order of
// preference; a slid place costs more the further it is slid.
void placesAt(const LabelRequest& r, int ring, double gap, std::vector<Candidate>& out) {
  const double d = gap * ring, ringCost = 3.0 * (ring - 1);
  for (int place = 0; place < 8; ++place) out.push_back({around(r, place, d), ring, ringCost + 0.1 * place});
  for (int step = 1; step <= kSlides; ++step) {
    const double t = static_cast<double>(step) / kSlides, cost = ringCost + 0.8 + 0.4 * t;
    for (const int place : {6, 7, 0, 3}) {
      const bool sideways = place == 6 || place == 7;  // above or below
      for (const double side : {-1.0, 1.0}) {
        PageBox slid = around(r, place, d);
        (sideways ? slid.left : slid.top) += side * t * (sideways ? r.width : r.height) / 2;
        out.push_back({slid, ring, cost});
      }
    }
  }
}

// The symbol of the request's own mark (centred on it).
bool isOwn(const PageBox& b, const LabelRequest& r) {
  return std::abs(b.left + b.width / 2 - r.column) < 1e-6 && std::abs(b.top + b.height / 2 - r.row) < 1e-6;
}

}  // namespace

bool overlaps(const PageBox& a, const PageBox& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool within(const PageBox& inner, const PageBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool crosses(const PageSegment& s, const PageBox& box) {
  // Liang-Barsky: the part of the segment inside the box is not empty.
  double t0 = 0, t1 = 1;
  const double dc = s.column2 - s.column1, dr = s.row2 - s.row1;
  const double p[4] = {-dc, dc, -dr, dr};
  const double q[4] = {s.column1 - box.left, box.right() - s.column1, s.row1 - box.top, box.bottom() - s.row1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 >= t1) return false;
  }
  return true;
}

Placement placeLabels(const std::vector<LabelRequest>& requests, const LabelSpace& space) {
  Placement placement;
  // Fixed boxes (marks, obstacles) first, then the labels as they are placed.
  std::vector<PageBox> boxes(space.marks);
  boxes.insert(boxes.end(), space.obstacles.begin(), space.obstacles.end());
  const std::size_t markBoxes = space.marks.size();
  const std::size_t fixedBoxes = boxes.size();
  PageIndex taken(space.area, kCellMm);
  for (std::size_t i = 0; i < boxes.size(); ++i) taken.add(boxes[i], i);
  PageIndex lines(space.area, kCellMm);
  for (std::size_t i = 0; i < space.lines.size(); ++i) lines.add(boxOf(space.lines[i]), i);

  std::vector<Candidate> places;
  // The boxes a candidate meets: `blockers` gets the placed labels among
  // them; false when a fixed box (a mark, an obstacle) is met, or a leader
  // would cross a label or an obstacle.
  std::vector<std::size_t> blockers;
  const auto blockedBy = [&](const LabelRequest& r, const Candidate& c) {
    blockers.clear();
    const bool leader = c.ring > 1;
    const PageBox& box = c.box;
    const PageSegment lead = leaderTo(box, r.column, r.row);
    const PageBox reach = leader ? PageBox{std::min(box.left, r.column), std::min(box.top, r.row),
                                           std::max(box.right(), r.column) - std::min(box.left, r.column),
                                           std::max(box.bottom(), r.row) - std::min(box.top, r.row)}
                                 : box;
    bool fixed = false;
    taken.visit(reach, [&](std::size_t k) {
      if (fixed) return;
      const PageBox& other = boxes[k];
      if (k < markBoxes && isOwn(other, r)) return;
      if (!overlaps(box, other) && !(leader && k >= markBoxes && crosses(lead, other))) return;
      if (k < fixedBoxes) {
        fixed = true;
      } else if (std::find(blockers.begin(), blockers.end(), k) == blockers.end()) {
        blockers.push_back(k);
      }
    });
    return !fixed;
  };
  const auto isFree = [&](const LabelRequest& r, const Candidate& c) {
    return within(c.box, space.area) && blockedBy(r, c) && blockers.empty();
  };

  // The labels with the fewest free places among the marks go first, so
  // that one with room to spare does not take the only place of another
  // (counted over the eight places of each ring); the caller's order stands
  // among equals.
  std::vector<std::size_t> order(requests.size());
  std::vector<int> freedom(requests.size(), 0);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    order[i] = i;
    for (int ring = 1; ring <= kRings; ++ring) {
      places.clear();
      placesAt(requests[i], ring, space.gap, places);
      for (std::size_t k = 0; k < 8; ++k) freedom[i] += isFree(requests[i], places[k]) ? (ring == 1 ? 8 : 1) : 0;
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return requests[a].rank != requests[b].rank ? requests[a].rank < requests[b].rank : freedom[a] < freedom[b];
  });

  std::vector<std::size_t> seen;  // to count a line in several cells once
  // The best free place of a label as things stand, if any.
  const auto search = [&](const LabelRequest& r) -> std::optional<PlacedLabel> {
    double bestCost = std::numeric_limits<double>::infinity();
    PlacedLabel best;
    for (int ring = 1; ring <= kRings; ++ring) {
      // A crossing-free place of an inner ring beats any of an outer one.
      if (bestCost < kCrossingCost) break;
      places.clear();
      placesAt(r, ring, space.gap, places);
      for (const Candidate& c : places) {
        if (c.cost >= bestCost || !isFree(r, c)) continue;
        seen.clear();
        lines.visit(c.box, [&](std::size_t k) {
          if (crosses(space.lines[k], c.box)) seen.push_back(k);
        });
        std::sort(seen.begin(), seen.end());
        const auto crossings = static_cast<double>(std::unique(seen.begin(), seen.end()) - seen.begin());
        const double cost = kCrossingCost * crossings + c.cost;
        if (cost < bestCost) {
          bestCost = cost;
          best = PlacedLabel{r.mark, c.box, c.ring > 1, r.column, r.row};
        }
      }
    }
    if (!std::isfinite(bestCost)) return std::nullopt;
    return best;
  };
  std::vector<std::size_t> boxOfLabel, requestOfLabel;  // per placed label
  const auto take = [&](const PlacedLabel& label) {
    boxes.push_back(label.box);
    taken.add(label.box, boxes.size() - 1);
    return boxes.size() - 1;
  };
  constexpr PageBox kGone{-1e9, -1e9, 0, 0};  // a box that meets nothing

  std::vector<std::size_t> stuck;
  for (std::size_t index : order) {
    const std::optional<PlacedLabel> best = search(requests[index]);
    if (!best) {
      stuck.push_back(index);
      continue;
    }
    boxOfLabel.push_back(take(*best));
    requestOfLabel.push_back(index);
    placement.placed.push_back(*best);
  }

  // A label with no free place takes a place of the two nearest rings held
  // by one other label, when that label finds another place; the nearer
  // places are tried first.
  for (std::size_t index : stuck) {
    const LabelRequest& r = requests[index];
    bool done = false;
    for (int ring = 1; ring <= kRepairRings && !done; ++ring) {
      std::vector<Candidate> mine;
      placesAt(r, ring, space.gap, mine);
      for (const Candidate& c : mine) {
        if (!within(c.box, space.area) || !blockedBy(r, c) || blockers.size() != 1) continue;
        const std::size_t held = blockers[0];
        const auto label =
            static_cast<std::size_t>(std::find(boxOfLabel.begin(), boxOfLabel.end(), held) - boxOfLabel.begin());
        const PageBox was = boxes[held];
        boxes[held] = kGone;
        const PlacedLabel placed{r.mark, c.box, c.ring > 1, r.column, r.row};
        const std::size_t placedBox = take(placed);
        const std::optional<PlacedLabel> moved = search(requests[requestOfLabel[label]]);
        if (!moved) {
          boxes[placedBox] = kGone;
          boxes[held] = was;
          continue;
        }
        boxOfLabel[label] = take(*moved);
        placement.placed[label] = *moved;
        boxOfLabel.push_back(placedBox);
        requestOfLabel.push_back(index);
        placement.placed.push_back(placed);
        done = true;
        break;
      }
    }
    if (!done) placement.unplaced.push_back(r.mark);
  }
  return placement;
}

}  // namespace tessarel::map
