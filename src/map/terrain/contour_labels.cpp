// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/terrain/contour_labels.h"

#include <cmath>
#include <numbers>

#include "formats/fields.h"

namespace tessarel::map {
namespace {

double segmentLength(const ContourPoint& a, const ContourPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point at `along` metres from the start and the direction there.
ContourLabel pointAlong(const Contour& c, double along) {
  const std::size_t n = c.points.size();
  const std::size_t sides = c.closed ? n : n - 1;
  for (std::size_t i = 0; i < sides; ++i) {
    const ContourPoint& a = c.points[i];
    const ContourPoint& b = c.points[(i + 1) % n];
    const double length = segmentLength(a, b);
    if (along > length && i + 1 < sides) {
      along -= length;
      continue;
    }
    const double s = length > 0 ? std::min(along / length, 1.0) : 0;
    ContourLabel label;
    label.x = a.x + s * (b.x - a.x);
    label.y = a.y + s * (b.y - a.y);
    double direction = std::atan2(b.y - a.y, b.x - a.x);
    if (direction < 0) direction += 2 * std::numbers::pi;
    label.directionRad = direction;
    return label;
  }
  return {};
}

}  // namespace

int contourDecimals(double intervalM) {
  return intervalM < 0.2 ? 1 : intervalM < 0.3 ? 2 : intervalM < 0.9 ? 1 : 0;
}

std::string contourHeightText(double h, double intervalM) { return fixedText(h, contourDecimals(intervalM)); }

std::vector<ContourLabel> placeContourLabels(const ContourSet& contours, double scaleDenominator) {
  std::vector<ContourLabel> labels;
  const double spacing = kLabelSpacingSheetM * scaleDenominator;
  const double shortest = kLabelMinPieceSheetM * scaleDenominator;
  for (const Contour& c : contours.contours) {
    if (!c.index) continue;
    double length = 0;
    const std::size_t n = c.points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) length += segmentLength(c.points[i], c.points[i + 1]);
    if (c.closed) length += segmentLength(c.points.back(), c.points.front());
    if (length < shortest) continue;
    const std::size_t count = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(length / spacing)));
    const double gap = length / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
      ContourLabel label = pointAlong(c, (static_cast<double>(i) + 0.5) * gap);
      label.h = c.h;
      label.text = contourHeightText(c.h, contours.intervalM);
      labels.push_back(std::move(label));
    }
  }
  return labels;
}

}  // namespace tessarel::map
