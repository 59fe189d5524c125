// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/plan_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "base/messages.h"
#include "map/plan_drawing.h"
#include "map/sheet_grid.h"
#include "qt/plan_painter.h"
#include "qt/plan_sheet_writer.h"
#include "qt/plan_window_messages.h"
#include "qt/utf8.h"

namespace tessarel::qt {

namespace {

constexpr double kFitMargin = 30;   // pixels free around the plan when fitted
constexpr double kLabelRoom = 90;   // pixels more at the right, for labels
constexpr double kClickRadius = 6;  // pixels around a mark that count as a click on it
constexpr int kDragThreshold = 4;   // pixels a press may move and still be a click

bool sameBounds(const map::PlanBounds& a, const map::PlanBounds& b) {
  return a.empty == b.empty && a.minX == b.minX && a.maxX == b.maxX && a.minY == b.minY && a.maxY == b.maxY;
}

}  // namespace

PlanCanvas::PlanCanvas(QWidget* parent) : QWidget(parent), model_(std::make_shared<map::PlanModel>()) {
  setObjectName("planCanvas");
  setMinimumSize(200, 150);
  setMouseTracking(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::OpenHandCursor);
  wheelRest_.setSingleShot(true);
  wheelRest_.setInterval(150);
  connect(&wheelRest_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void PlanCanvas::setModel(std::shared_ptr<const map::PlanModel> model) {
  const bool refit = !sameBounds(model->bounds(), model_->bounds()) || model_->empty();
  model_ = std::move(model);
  problem_.clear();
  picture_ = QImage();
  if (refit) fitAll();
  update();
}

void PlanCanvas::setProblem(const QString& text) {
  problem_ = text;
  picture_ = QImage();
  update();
}

void PlanCanvas::fitAll() {
  moved_ = false;
  picture_ = QImage();
  // Room right of the plan for the labels of the marks at its east edge
  // (labels stand right of their marks).
  const double room = std::min(kLabelRoom, width() / 3.0);
  view_ = map::fitView(model_->bounds(), 0, 0, std::max(1.0, width() - room), height(), kFitMargin);
  view_.width = std::max(1, width());
  view_.centreY += room / 2 * view_.metresPerPixel;
  update();
}

std::optional<std::size_t> PlanCanvas::markAt(QPoint position) const {
  return model_->hitTest(view_.northAt(position.x(), position.y()), view_.eastAt(position.x(), position.y()),
                         kClickRadius * view_.metresPerPixel);
}

void PlanCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // While the plan is dragged or the wheel turns, the last picture moves and
  // scales with it; the plan is painted anew when the button is released or
  // the wheel rests.
  const bool moving = (pressedAt_ && dragged_) || wheelRest_.isActive();
  if (moving && !picture_.isNull()) {
    const map::PlanViewport& was = pictureView_;
    const double k = was.metresPerPixel / view_.metresPerPixel;
    const double w = view_.width, h = view_.height;
    const QRectF target(w / 2 + (was.centreY - view_.centreY) / view_.metresPerPixel - w / 2 * k,
                        h / 2 - (was.centreX - view_.centreX) / view_.metresPerPixel - h / 2 * k, w * k, h * k);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(target, picture_);
    return;
  }
  picture_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
  picture_.setDevicePixelRatio(devicePixelRatio());
  pictureView_ = view_;
  {
    QPainter onPicture(&picture_);
    paintPicture(onPicture);
  }
  painter.drawImage(QPointF(0, 0), picture_);
}

void PlanCanvas::paintPicture(QPainter& painter) {
  painter.fillRect(rect(), Qt::white);
  PlanStyle style = PlanStyle::screen();
  style.keepOff = viewFurniture(view_);
  const std::vector<ShownSheet> sheets = sheetsInView();
  for (const ShownSheet& s : sheets) style.keepOff.push_back(s.number);
  const QString notice = !problem_.isEmpty() ? problem_
                         : model_->empty()   ? fromUtf8(msg::plan::kNothingComputed)
                                             : QString();
  if (!notice.isEmpty()) {
    painter.setFont(planFont(14));
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, notice);
    return;
  }
  paintGrid(painter, view_, style);
  paintDrawing(painter, map::planDrawing(*model_, view_, style.dotsPerMm, sheetTextWidth), 1);
  paintPlan(painter, *model_, view_, style);
  paintSheetGrid(painter, sheets);
  paintViewFurniture(painter, view_, style);
}

void PlanCanvas::setSheetGrid(std::optional<map::SheetOptions> sheets) {
  sheetGrid_ = std::move(sheets);
  picture_ = QImage();
  update();
}

namespace {
const QColor kSheetColour(0, 110, 190);
QFont sheetNumberFont() { return planFont(13, true); }
}  // namespace

std::vector<PlanCanvas::ShownSheet> PlanCanvas::sheetsInView() const {
  std::vector<ShownSheet> shown;
  if (!sheetGrid_ || !sheetGrid_->scale) return shown;
  const map::MapSize size = map::mapSize(*sheetGrid_);
  const map::PlanBounds seen = view_.visible();
  const QFontMetricsF metrics(sheetNumberFont());
  for (const map::GridSheet& sheet :
       map::sheetGrid(*model_, *sheetGrid_->scale, size.width, size.height, sheetGrid_->corner)) {
    if (!sheet.extent.intersects(seen)) continue;
    const map::PlanBounds& e = sheet.extent;
    ShownSheet s;
    s.frame = QRectF(QPointF(view_.column(e.maxX, e.minY), view_.row(e.maxX, e.minY)),
                     QPointF(view_.column(e.minX, e.maxY), view_.row(e.minX, e.maxY)));
    s.text = fromUtf8(msg::plan::gridSheetLabel(sheet.number));
    // The number inside the sheet's north-west corner, where the view shows it.
    const QRectF inView = s.frame.intersected(QRectF(rect())).adjusted(6, 4, -6, -4);
    s.number = QRectF(inView.topLeft(), QSizeF(metrics.horizontalAdvance(s.text), metrics.height()));
    shown.push_back(s);
  }
  return shown;
}

void PlanCanvas::paintSheetGrid(QPainter& painter, const std::vector<ShownSheet>& sheets) {
  painter.save();
  painter.setClipRect(rect());
  QPen pen(kSheetColour, 1.2);
  pen.setStyle(Qt::DashLine);
  painter.setFont(sheetNumberFont());
  for (const ShownSheet& s : sheets) {
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(s.frame);
    painter.setPen(kSheetColour);
    painter.drawText(s.number, Qt::AlignLeft | Qt::AlignTop, s.text);
  }
  painter.restore();
}

void PlanCanvas::resizeEvent(QResizeEvent*) {
  // Until the user zooms or pans, the plan is fitted to the new size; after
  // that the centre and the scale stay.
  if (!moved_) {
    fitAll();
    return;
  }
  view_.width = std::max(1, width());
  view_.height = std::max(1, height());
}

void PlanCanvas::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  const QPointF at = event->position();
  view_.zoomAt(at.x(), at.y(), std::pow(1.25, steps));
  moved_ = true;
  wheelRest_.start();
  update();
  event->accept();
}

void PlanCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedAt_ = event->position().toPoint();
  lastDrag_ = *pressedAt_;
  dragged_ = false;
  setCursor(Qt::ClosedHandCursor);
}

void PlanCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_) return;
  const QPoint now = event->position().toPoint();
  if (!dragged_ && (now - *pressedAt_).manhattanLength() < kDragThreshold) return;
  dragged_ = true;
  view_.pan(now.x() - lastDrag_.x(), now.y() - lastDrag_.y());
  moved_ = true;
  lastDrag_ = now;
  update();
}

void PlanCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressedAt_) return;
  setCursor(Qt::OpenHandCursor);
  const bool click = !dragged_;
  pressedAt_.reset();
  dragged_ = false;
  update();
  if (click) emit markClicked(markAt(event->position().toPoint()));
}

}  // namespace tessarel::qt
