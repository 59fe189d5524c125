// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The drawing surface of the plan window: paints the plan model through the
// shared painter (the relief's contours, the line work, the survey's lines
// and marks, the labels that fit, and on request the sheets), zooms with the wheel around the pointer, pans by
// dragging, fits all on request, and reports a click on a mark.

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "map/plan_model.h"
#include "map/plan_sheet.h"

class QPainter;

namespace tessarel::qt {

class PlanCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PlanCanvas(QWidget* parent = nullptr);

  // Shows a new model. The view is fitted to it the first time and whenever
  // the bounds changed; otherwise it stays where the user left it.
  void setModel(std::shared_ptr<const map::PlanModel> model);
  // A text shown instead of the plan (the plan could not be read).
  void setProblem(const QString& text);

  const map::PlanModel& model() const { return *model_; }
  const map::PlanViewport& view() const { return view_; }

  void fitAll();
  // The sheets the plan is cut into at the options' scale and paper, drawn
  // over it as their frames with their numbers; nothing: not drawn.
  void setSheetGrid(std::optional<map::SheetOptions> sheets);
  const std::optional<map::SheetOptions>& sheetGrid() const { return sheetGrid_; }
  // The mark under a widget position (within a few pixels), if any.
  std::optional<std::size_t> markAt(QPoint position) const;

 signals:
  // A click (press and release without a drag) on a mark, or beside all marks.
  void markClicked(std::optional<std::size_t> mark);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // A sheet of the grid "Листы" shows, in widget units: its frame, and the
  // box of its number inside the frame's part in view.
  struct ShownSheet {
    QRectF frame, number;
    QString text;
  };
  std::vector<ShownSheet> sheetsInView() const;
  void paintPicture(QPainter& painter);
  void paintSheetGrid(QPainter& painter, const std::vector<ShownSheet>& sheets);

  std::shared_ptr<const map::PlanModel> model_;
  map::PlanViewport view_;
  QString problem_;
  std::optional<map::SheetOptions> sheetGrid_;
  std::optional<QPoint> pressedAt_;
  QPoint lastDrag_;
  bool dragged_ = false;
  bool moved_ = false;  // the user zoomed or panned since the last fit
  QTimer wheelRest_;    // runs while the wheel turns
  QImage picture_;      // the plan as last painted, and its view
  map::PlanViewport pictureView_;
};

}  // namespace tessarel::qt
