// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/plan_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "map/segment_clip.h"
#include "qt/utf8.h"

namespace tessarel::qt {

using map::MarkKind;
using map::PlanBounds;
using map::PlanMark;
using map::PlanModel;
using map::PlanStroke;
using map::PlanViewport;
using map::StrokeKind;

namespace {

const QColor kControlColour(0, 0, 0);
const QColor kStationColour(0, 70, 200);
const QColor kSurveyedColour(30, 30, 30);
const QColor kResectedColour(200, 0, 0);
const QColor kOrientationColour(0, 70, 200);
const QColor kSightColour(120, 120, 120);
const QColor kTriangleColour(200, 0, 0);
const QColor kGridColour(200, 200, 200);
const QColor kGridTextColour(80, 80, 80);

QPen strokePen(StrokeKind kind, const PlanStyle& style) {
  switch (kind) {
    case StrokeKind::Orientation: {
      QPen pen(kOrientationColour, style.lineWidth);
      pen.setStyle(Qt::DashLine);
      return pen;
    }
    case StrokeKind::Sight:
      return QPen(kSightColour, style.thinWidth);
    case StrokeKind::TriangleSide: {
      QPen pen(kTriangleColour, style.lineWidth);
      pen.setStyle(Qt::DashDotLine);
      return pen;
    }
  }
  return QPen(Qt::black, style.thinWidth);
}

// Digits after the point for values on a grid of `step` metres.
int decimalsFor(double step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9))); }

// Which of a pixel grid of the view already holds a mark of one kind: at a
// view that shows thousands of marks a pixel, each pixel is painted once.
class Occupancy {
 public:
  Occupancy(const PlanViewport& view, double cell)
      : left_(view.left),
        top_(view.top),
        cell_(std::max(cell, 1.0)),
        columns_(static_cast<std::size_t>(view.width / cell_) + 2),
        rows_(static_cast<std::size_t>(view.height / cell_) + 2),
        taken_(columns_ * rows_, false) {}

  // True the first time a position's cell is asked for.
  bool take(double column, double row) {
    const double c = (column - left_) / cell_, r = (row - top_) / cell_;
    if (c < 0 || r < 0) return true;
    const auto ci = static_cast<std::size_t>(c), ri = static_cast<std::size_t>(r);
    if (ci >= columns_ || ri >= rows_) return true;
    const std::size_t k = ri * columns_ + ci;
    if (taken_[k]) return false;
    taken_[k] = true;
    return true;
  }

 private:
  double left_, top_, cell_;
  std::size_t columns_, rows_;
  std::vector<bool> taken_;
};

// Cuts a line to a rectangle (Liang-Barsky); false when it misses it. A long
// dashed line is dashed only where it is seen.
bool clipLine(QLineF& line, const QRectF& box) {
  double t0 = 0, t1 = 1;
  if (!map::clipParameters({line.x1(), line.y1()}, {line.x2(), line.y2()},
                           {box.left(), box.top(), box.width(), box.height()}, t0, t1))
    return false;
  const QPointF start = line.p1(), step(line.dx(), line.dy());
  line = QLineF(start + step * t0, start + step * t1);
  return true;
}

// Above this many lines or marks of a kind in view they are drawn without
// antialiasing: the difference does not show in such a crowd, the time does.
constexpr std::size_t kCrowd = 3000;

}  // namespace

PlanStyle PlanStyle::screen() { return PlanStyle{}; }

PlanStyle PlanStyle::paper(double dotsPerMillimetre) {
  PlanStyle style;
  style.dotsPerMm = dotsPerMillimetre;
  style.markSize = 2.2 * dotsPerMillimetre;
  style.fontSize = 2.0 * dotsPerMillimetre;
  style.lineWidth = 0.25 * dotsPerMillimetre;
  style.thinWidth = 0.12 * dotsPerMillimetre;
  style.maximumLabels = 3000;
  return style;
}

QFont planFont(double pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  return font;
}

void paintGrid(QPainter& painter, const PlanViewport& view, const PlanStyle& style) {
  const double step = map::gridStep(view.metresPerPixel, 9 * style.fontSize);
  const PlanBounds area = view.visible();
  const int decimals = decimalsFor(step);
  painter.save();
  painter.setClipRect(QRectF(view.left, view.top, view.width, view.height));
  painter.setFont(planFont(style.fontSize * 0.95));
  const QFontMetricsF metrics(painter.font());
  QPen pen(kGridColour, style.thinWidth);
  // A grid label under the view's furniture is left out: the next line has one.
  const auto clear = [&](const QRectF& box) {
    return std::none_of(style.keepOff.begin(), style.keepOff.end(),
                        [&](const QRectF& k) { return k.intersects(box); });
  };
  for (double north = std::ceil(area.minX / step) * step; north <= area.maxX; north += step) {
    const double row = view.row(north, 0);
    painter.setPen(pen);
    painter.drawLine(QPointF(view.left, row), QPointF(view.left + view.width, row));
    const QString text = QString::number(north, 'f', decimals);
    if (clear(QRectF(view.left + 2, row - 2 - metrics.ascent(), metrics.horizontalAdvance(text),
                     metrics.height()))) {
      painter.setPen(kGridTextColour);
      painter.drawText(QPointF(view.left + 2, row - 2), text);
    }
  }
  for (double east = std::ceil(area.minY / step) * step; east <= area.maxY; east += step) {
    const double column = view.column(0, east);
    painter.setPen(pen);
    painter.drawLine(QPointF(column, view.top), QPointF(column, view.top + view.height));
    // Along the line, reading upwards, from the top edge.
    const QString text = QString::number(east, 'f', decimals);
    const double length = metrics.horizontalAdvance(text);
    if (!clear(QRectF(column - 2 - metrics.ascent(), view.top + 2, metrics.height(), length))) continue;
    painter.setPen(kGridTextColour);
    painter.save();
    painter.translate(column - 2, view.top + 2);
    painter.rotate(-90);
    painter.drawText(QPointF(-length, 0), text);
    painter.restore();
  }
  painter.restore();
}

namespace {

// The marks of one kind, each layer of the symbol drawn for all of them with
// one pen and brush.
void drawMarks(QPainter& painter, MarkKind kind, const std::vector<QPointF>& at, const PlanStyle& style) {
  const double s = style.markSize;
  switch (kind) {
    case MarkKind::ControlTriangle:
      painter.setPen(QPen(kControlColour, style.lineWidth));
      painter.setBrush(Qt::NoBrush);
      for (const QPointF& p : at)
        painter.drawPolygon(QPolygonF(
            {p + QPointF(0, -0.62 * s), p + QPointF(0.55 * s, 0.38 * s), p + QPointF(-0.55 * s, 0.38 * s)}));
      painter.setBrush(kControlColour);
      painter.setPen(Qt::NoPen);
      for (const QPointF& p : at) painter.drawEllipse(p, 0.08 * s, 0.08 * s);
      break;
    case MarkKind::Station:
      painter.setPen(QPen(kStationColour, style.lineWidth));
      painter.setBrush(Qt::NoBrush);
      for (const QPointF& p : at) painter.drawEllipse(p, 0.5 * s, 0.5 * s);
      painter.setBrush(kStationColour);
      for (const QPointF& p : at) painter.drawEllipse(p, 0.15 * s, 0.15 * s);
      break;
    case MarkKind::SurveyedPoint:
      painter.setPen(Qt::NoPen);
      painter.setBrush(kSurveyedColour);
      for (const QPointF& p : at) painter.drawEllipse(p, 0.22 * s, 0.22 * s);
      break;
    case MarkKind::ResectedStation:
      painter.setPen(QPen(kResectedColour, style.lineWidth));
      painter.setBrush(Qt::NoBrush);
      for (const QPointF& p : at) painter.drawRect(QRectF(p.x() - 0.45 * s, p.y() - 0.45 * s, 0.9 * s, 0.9 * s));
      painter.setBrush(kResectedColour);
      for (const QPointF& p : at) painter.drawEllipse(p, 0.12 * s, 0.12 * s);
      break;
  }
}

// On a raster surface many marks are stamped from one picture of the
// symbol: drawing a small picture costs far less than a curve. Paper and SVG
// get true vector symbols.
void stampMarks(QPainter& painter, MarkKind kind, const std::vector<QPointF>& at, const PlanStyle& style) {
  const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
  if (!raster || at.size() < 64) {
    drawMarks(painter, kind, at, style);
    return;
  }
  const int side = static_cast<int>(std::ceil(1.4 * style.markSize + 2 * style.lineWidth)) + 2;
  QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  {
    QPainter stamp(&sprite);
    stamp.setRenderHint(QPainter::Antialiasing, true);
    drawMarks(stamp, kind, {QPointF(side / 2.0, side / 2.0)}, style);
  }
  const QPointF offset(side / 2.0, side / 2.0);
  for (const QPointF& p : at) painter.drawImage(p - offset, sprite);
}

}  // namespace

void paintMarkSymbol(QPainter& painter, MarkKind kind, QPointF at, const PlanStyle& style) {
  drawMarks(painter, kind, {at}, style);
}

void paintStrokeSample(QPainter& painter, StrokeKind kind, QPointF from, QPointF to, const PlanStyle& style) {
  painter.setPen(strokePen(kind, style));
  painter.drawLine(from, to);
}

namespace {

QColor colourOf(map::Rgb c) { return QColor(c.red, c.green, c.blue); }

QPen penOf(const map::LinePen& pen, double scale) {
  QPen qpen(colourOf(pen.colour), pen.widthMm * scale);
  qpen.setCapStyle(Qt::FlatCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  const double width = std::max(pen.widthMm, 1e-6);
  switch (pen.style) {
    case map::LineStyle::Dashed:
      // Qt counts a dash pattern in pen widths.
      qpen.setDashPattern({pen.dashMm / width, pen.gapMm / width});
      break;
    case map::LineStyle::Dotted:
      qpen.setCapStyle(Qt::RoundCap);
      qpen.setDashPattern({1e-3, pen.gapMm / width});
      break;
    case map::LineStyle::Solid:
    case map::LineStyle::Ticked:
      break;
  }
  return qpen;
}

void paintLines(QPainter& painter, const std::vector<map::DrawnLine>& lines, double scale) {
  for (const map::DrawnLine& line : lines) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.points.size()));
    for (const map::PagePoint& p : line.points) polygon << QPointF(p.column * scale, p.row * scale);
    const QPen pen = penOf(line.pen, scale);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (line.closed) {
      painter.drawPolygon(polygon);
    } else {
      painter.drawPolyline(polygon);
    }
    if (line.ticks.empty()) continue;
    QPen tick(pen.color(), pen.widthF() * 0.8);
    tick.setCapStyle(Qt::FlatCap);
    painter.setPen(tick);
    for (const map::PageSegment& t : line.ticks)
      painter.drawLine(QPointF(t.column1 * scale, t.row1 * scale), QPointF(t.column2 * scale, t.row2 * scale));
  }
}

}  // namespace

void paintDrawing(QPainter& painter, const map::PlanDrawing& drawing, double scale) {
  if (drawing.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  paintLines(painter, drawing.contours, scale);
  // A contour's height interrupts the contours under it.
  for (const map::DrawnText& t : drawing.contourLabels) {
    painter.save();
    painter.translate(t.at.column * scale, t.at.row * scale);
    painter.rotate(t.angleDeg);
    const QRectF box(-t.width / 2 * scale, -t.size / 2 * scale, t.width * scale, t.size * scale);
    painter.fillRect(box.adjusted(-0.1 * t.size * scale, 0, 0.1 * t.size * scale, 0), Qt::white);
    painter.setPen(colourOf(t.colour));
    painter.setFont(planFont(t.size * scale));
    painter.drawText(box, Qt::AlignCenter, fromUtf8(t.text));
    painter.restore();
  }
  paintLines(painter, drawing.lineWork, scale);
  painter.restore();
}

void paintSign(QPainter& painter, map::PointSign sign, QPointF at, const PlanStyle& style) {
  const double k = style.dotsPerMm;
  for (const map::SignPart& part : map::signParts(sign)) {
    const QColor colour = colourOf(part.colour);
    if (part.filled) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
    } else {
      painter.setPen(QPen(colour, part.widthMm * k));
      painter.setBrush(Qt::white);
    }
    QPolygonF points;
    for (const map::PagePoint& p : part.points) points << at + QPointF(p.column * k, p.row * k);
    switch (part.shape) {
      case map::SignPart::Shape::Circle:
        painter.drawEllipse(points.value(0, at), part.radiusMm * k, part.radiusMm * k);
        break;
      case map::SignPart::Shape::Polyline:
        painter.drawPolyline(points);
        break;
      case map::SignPart::Shape::Polygon:
        painter.drawPolygon(points);
        break;
    }
  }
}

void paintPlan(QPainter& painter, const PlanModel& model, const PlanViewport& view, const PlanStyle& style) {
  if (model.empty()) return;
  painter.save();
  painter.setClipRect(QRectF(view.left, view.top, view.width, view.height));
  painter.setRenderHint(QPainter::Antialiasing, true);

  // Lines whose box meets the view, cut to it; one too short to see is left out.
  const PlanBounds area = view.visible();
  const QRectF box = QRectF(view.left, view.top, view.width, view.height).adjusted(-4, -4, 4, 4);
  constexpr std::array<StrokeKind, 3> strokeOrder = {StrokeKind::Sight, StrokeKind::TriangleSide,
                                                     StrokeKind::Orientation};
  for (StrokeKind kind : strokeOrder) {
    std::vector<QLineF> lines;
    for (const PlanStroke& s : model.strokes()) {
      if (s.kind != kind) continue;
      if (std::max(s.x1, s.x2) < area.minX || std::min(s.x1, s.x2) > area.maxX ||
          std::max(s.y1, s.y2) < area.minY || std::min(s.y1, s.y2) > area.maxY)
        continue;
      QLineF line(view.column(s.x1, s.y1), view.row(s.x1, s.y1), view.column(s.x2, s.y2), view.row(s.x2, s.y2));
      if (std::abs(line.dx()) + std::abs(line.dy()) < 0.5 || !clipLine(line, box)) continue;
      lines.push_back(line);
    }
    // In a crowd the dashes would not show, but cost a great deal: solid.
    const bool crowd = lines.size() >= kCrowd;
    QPen pen = strokePen(kind, style);
    if (crowd) {
      pen.setStyle(Qt::SolidLine);
      pen.setWidthF(0);  // one device pixel, the fast path of the raster engine
    }
    painter.setRenderHint(QPainter::Antialiasing, !crowd);
    painter.setPen(pen);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  }

  // Marks: the many surveyed points beneath, stations on top.
  const std::vector<std::size_t> inView = model.marksIn(area);
  constexpr std::array<MarkKind, 4> markOrder = {MarkKind::SurveyedPoint, MarkKind::ControlTriangle,
                                                 MarkKind::ResectedStation, MarkKind::Station};
  std::vector<QPointF> at;
  for (MarkKind kind : markOrder) {
    Occupancy occupancy(view, std::max(2.0, 0.4 * style.markSize));
    at.clear();
    for (std::size_t i : inView) {
      const PlanMark& m = model.marks()[i];
      if (m.kind != kind || m.sign != map::PointSign::None) continue;
      const double column = view.column(m.x, m.y), row = view.row(m.x, m.y);
      if (occupancy.take(column, row)) at.emplace_back(column, row);
    }
    stampMarks(painter, kind, at, style);
  }
  // The marks drawn as conventional signs, over the others.
  for (std::size_t i : inView) {
    const PlanMark& m = model.marks()[i];
    if (m.sign != map::PointSign::None)
      paintSign(painter, m.sign, QPointF(view.column(m.x, m.y), view.row(m.x, m.y)), style);
  }
  painter.setRenderHint(QPainter::Antialiasing, true);

  // Labels: name above the mark's row, height below, right of the mark
  // (left of it where there is no room), each as wide as its text.
  const QFont font = planFont(style.fontSize);
  const QFont small = planFont(style.fontSize * 0.85);
  const QFontMetricsF nameMetrics(font), heightMetrics(small);
  const auto labelWidth = [&](std::size_t i) {
    const PlanMark& m = model.marks()[i];
    return std::max(nameMetrics.horizontalAdvance(fromUtf8(model.name(m))),
                    heightMetrics.horizontalAdvance(QString::fromStdString(model.heightText(m))));
  };
  // The shortest height a label says is "0.000".
  const double narrowest = heightMetrics.horizontalAdvance(QStringLiteral("0.000"));
  const double labelHeight = 2.1 * style.fontSize;
  const double gap = 0.6 * style.markSize;
  painter.setPen(Qt::black);
  std::vector<map::PageBox> keepOff;
  for (const QRectF& k : style.keepOff) keepOff.push_back({k.left(), k.top(), k.width(), k.height()});
  for (const map::ShownLabel& l :
       model.labelsFor(view, labelWidth, labelHeight, narrowest, gap, style.maximumLabels, keepOff)) {
    const PlanMark& m = model.marks()[l.mark];
    const double row = l.top + labelHeight / 2;
    painter.setFont(font);
    painter.drawText(QPointF(l.left, row - 0.15 * style.fontSize), fromUtf8(model.name(m)));
    painter.setFont(small);
    painter.drawText(QPointF(l.left, row + 0.95 * style.fontSize), QString::fromStdString(model.heightText(m)));
  }
  painter.restore();
}

std::vector<QRectF> viewFurniture(const PlanViewport& view) {
  return {QRectF(view.left + 4, view.top + view.height - 36, 230, 32),
          QRectF(view.left + view.width - 44, view.top + 4, 40, 58)};
}

void paintViewFurniture(QPainter& painter, const PlanViewport& view, const PlanStyle& style) {
  const std::vector<QRectF> boxes = viewFurniture(view);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 220));
  for (const QRectF& box : boxes) painter.drawRect(box);
  painter.restore();
  paintScaleBar(painter, view, style, QPointF(boxes[0].left() + 10, boxes[0].bottom() - 8), 160);
  paintNorthArrow(painter, QPointF(boxes[1].center().x(), boxes[1].top() + 6), 30, style);
}

void paintScaleBar(QPainter& painter, const PlanViewport& view, const PlanStyle& style, QPointF at,
                   double maximumLength, const QString& scale) {
  const double metres = map::scaleBarLength(view.metresPerPixel, maximumLength);
  const double length = metres / view.metresPerPixel;
  const double h = 0.5 * style.fontSize;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::black, style.thinWidth));
  // Two halves, black and white.
  painter.setBrush(Qt::black);
  painter.drawRect(QRectF(at.x(), at.y() - h, length / 2, h));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(at.x() + length / 2, at.y() - h, length / 2, h));
  painter.setFont(planFont(style.fontSize));
  const QString text = metres >= 1000 ? QString::number(metres / 1000) + QStringLiteral(" км")
                                      : QString::number(metres) + QStringLiteral(" м");
  painter.drawText(QPointF(at.x(), at.y() - h - 0.3 * style.fontSize), QStringLiteral("0"));
  const double textWidth = QFontMetricsF(painter.font()).horizontalAdvance(text);
  painter.drawText(QPointF(at.x() + length - textWidth / 2, at.y() - h - 0.3 * style.fontSize), text);
  if (!scale.isEmpty()) painter.drawText(QPointF(at.x() + length + style.fontSize + textWidth / 2, at.y()), scale);
  painter.restore();
}

void paintNorthArrow(QPainter& painter, QPointF tip, double size, const PlanStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double w = size * 0.3;
  QPainterPath left, right;
  left.moveTo(tip);
  left.lineTo(tip + QPointF(-w, size));
  left.lineTo(tip + QPointF(0, size * 0.75));
  left.closeSubpath();
  right.moveTo(tip);
  right.lineTo(tip + QPointF(w, size));
  right.lineTo(tip + QPointF(0, size * 0.75));
  right.closeSubpath();
  painter.setPen(QPen(Qt::black, style.thinWidth));
  painter.setBrush(Qt::black);
  painter.drawPath(left);
  painter.setBrush(Qt::white);
  painter.drawPath(right);
  painter.setFont(planFont(style.fontSize * 1.2, true));
  const QString north = QStringLiteral("С");
  const double width = QFontMetricsF(painter.font()).horizontalAdvance(north);
  painter.drawText(QPointF(tip.x() - width / 2, tip.y() + size + 1.3 * style.fontSize), north);
  painter.restore();
}

}  // namespace tessarel::qt
