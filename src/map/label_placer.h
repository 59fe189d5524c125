// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Where the labels of the marks go on a sheet, in millimetres of the page
// (column to the right, row downwards). Each label is tried at eight places
// around its mark (right, upper right, lower right, left, upper left, lower
// left, above, below), then slid along the mark's sides (above and below
// sideways, left and right up and down), then at the same places further
// out, where a short leader joins it to its mark. A place is taken only
// when the label lies wholly inside the map (never cut by the frame) and
// meets no label placed before it, no mark and no obstacle (furniture), and
// its leader crosses no label or obstacle; of those, the one crossing the
// fewest lines and nearest to the mark wins. Labels go in the order of their
// rank, and within a rank those with the fewest free places first. A label
// that then finds no free place takes one near its mark held by a single
// other label when that label can move to another; one that still has none
// is not drawn and is reported as unplaced.

#include <cstddef>
#include <vector>

namespace tessarel::map {

// A box on the page, mm.
struct PageBox {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};
// True when the two boxes share more than an edge.
bool overlaps(const PageBox& a, const PageBox& b);
// True when `inner` lies wholly inside `outer`.
bool within(const PageBox& inner, const PageBox& outer);

// A straight line on the page, mm.
struct PageSegment {
  double column1 = 0, row1 = 0, column2 = 0, row2 = 0;
};
// True when the segment meets the inside of the box.
bool crosses(const PageSegment& segment, const PageBox& box);

struct LabelRequest {
  std::size_t mark = 0;          // whose label (an index the caller knows)
  double column = 0, row = 0;    // the mark's position, mm
  double width = 0, height = 0;  // the label's size, mm (> 0)
  int rank = 0;                  // lower ranks are placed first (stations before the points they shot)
};

struct PlacedLabel {
  std::size_t mark = 0;
  PageBox box;
  bool leader = false;         // drawn with a leader from the mark to the box
  double column = 0, row = 0;  // the mark's position, mm
};

struct LabelSpace {
  PageBox area;                    // the map: labels lie wholly inside it
  std::vector<PageBox> marks;      // the symbols of all marks on the map
  std::vector<PageBox> obstacles;  // furniture and anything else labels keep off
  std::vector<PageSegment> lines;  // lines labels had better not cross
  double gap = 1.5;                // mark centre to label, mm
};

struct Placement {
  std::vector<PlacedLabel> placed;
  std::vector<std::size_t> unplaced;  // marks of the requests not placed, in request order
};

// Places the labels. A mark's own symbol (the box of `space.marks` centred
// on its position) does not count against its label.
Placement placeLabels(const std::vector<LabelRequest>& requests, const LabelSpace& space);

}  // namespace tessarel::map
