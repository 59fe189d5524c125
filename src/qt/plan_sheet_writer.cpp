// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/plan_sheet_writer.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "base/errors.h"
#include "base/messages.h"
#include "qt/plan_painter.h"
#include "qt/utf8.h"

namespace tessarel::qt {

using map::MarkKind;
using map::Particulars;
using map::PlanModel;
using map::PlanViewport;
using map::SheetLayout;
using map::SheetRect;
using map::StrokeKind;

namespace {

QRectF toDevice(const SheetRect& r, double d) { return QRectF(r.left * d, r.top * d, r.width * d, r.height * d); }

// Text in a box, left-aligned on one line: made smaller down to `minimum`
// to fit, then cut with an ellipsis.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, double size, double minimum,
                bool bold = false) {
  QFont font = planFont(size, bold);
  while (size > minimum && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
    size *= 0.92;
    font = planFont(std::max(size, minimum), bold);
  }
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void paintLegend(QPainter& painter, const QRectF& box, double d, const PlanStyle& style) {
  namespace m = msg::plan;
  const double rowHeight = box.height() / 8;
  painter.setPen(QPen(Qt::black, 0.3 * d));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.setPen(Qt::black);
  drawFitted(painter, QRectF(box.left() + 2 * d, box.top(), box.width() - 4 * d, rowHeight), fromUtf8(m::kLegend),
             3 * d, 2 * d, true);
  struct Row {
    bool mark;
    MarkKind markKind;
    StrokeKind strokeKind;
    const char* text;
  };
  const Row rows[] = {
      {true, MarkKind::ControlTriangle, StrokeKind::Sight, m::kLegendControl},
      {true, MarkKind::Station, StrokeKind::Sight, m::kLegendStation},
      {true, MarkKind::SurveyedPoint, StrokeKind::Sight, m::kLegendSurveyed},
      {true, MarkKind::ResectedStation, StrokeKind::Sight, m::kLegendResected},
      {false, MarkKind::Station, StrokeKind::Orientation, m::kLegendOrientation},
      {false, MarkKind::Station, StrokeKind::Sight, m::kLegendSight},
      {false, MarkKind::Station, StrokeKind::TriangleSide, m::kLegendTriangle},
  };
  double top = box.top() + rowHeight;
  for (const Row& row : rows) {
    const double middle = top + rowHeight / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (row.mark)
      paintMarkSymbol(painter, row.markKind, QPointF(box.left() + 8 * d, middle), style);
    else
      paintStrokeSample(painter, row.strokeKind, QPointF(box.left() + 3 * d, middle),
                        QPointF(box.left() + 13 * d, middle), style);
    painter.restore();
    painter.setPen(Qt::black);
    drawFitted(painter, QRectF(box.left() + 16 * d, top, box.width() - 18 * d, rowHeight), fromUtf8(row.text),
               2.6 * d, 1.6 * d);
    top += rowHeight;
  }
}

void paintTitleBlock(QPainter& painter, const QRectF& box, double d, const Particulars& particulars,
                     double scale) {
  const auto rows = map::titleRows(particulars, scale);
  const double rowHeight = box.height() / static_cast<double>(rows.size() + 1);
  const double captionWidth = 26 * d;
  painter.setPen(QPen(Qt::black, 0.3 * d));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  drawFitted(painter, QRectF(box.left() + 2 * d, box.top(), box.width() - 4 * d, rowHeight),
             fromUtf8(msg::plan::kSheetTitle), 3.5 * d, 2 * d, true);
  double top = box.top() + rowHeight;
  for (const auto& row : rows) {
    painter.setPen(QPen(Qt::black, 0.15 * d));
    painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));
    painter.drawLine(QPointF(box.left() + captionWidth, top), QPointF(box.left() + captionWidth, top + rowHeight));
    drawFitted(painter, QRectF(box.left() + 1.5 * d, top, captionWidth - 2.5 * d, rowHeight),
               fromUtf8(row.caption), 2.6 * d, 1.6 * d);
    drawFitted(painter,
               QRectF(box.left() + captionWidth + 1.5 * d, top, box.width() - captionWidth - 3 * d, rowHeight),
               fromUtf8(row.text), 2.6 * d, 1.4 * d);
    top += rowHeight;
  }
}

// Scale bar and north arrow over the map, each on a white ground.
void paintMapFurniture(QPainter& painter, const PlanViewport& view, const PlanStyle& style, double d,
                       const QString& scale) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  const QRectF arrowGround(view.left + view.width - 16 * d, view.top + 2 * d, 13 * d, 22 * d);
  painter.drawRect(arrowGround);
  paintNorthArrow(painter, QPointF(arrowGround.center().x(), arrowGround.top() + 2 * d), 13 * d, style);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  const QRectF barGround(view.left + 2 * d, view.top + view.height - 14 * d, 90 * d, 12 * d);
  painter.drawRect(barGround);
  paintScaleBar(painter, view, style, QPointF(barGround.left() + 4 * d, barGround.bottom() - 4 * d), 50 * d,
                scale);
}

void paintNothingComputed(QPainter& painter, const QRectF& box, double fontSize) {
  painter.setPen(Qt::black);
  painter.setFont(planFont(fontSize));
  painter.drawText(box.adjusted(fontSize, fontSize, -fontSize, -fontSize), Qt::AlignCenter | Qt::TextWordWrap,
                   fromUtf8(msg::plan::kNothingComputed));
}

void paintView(QPainter& painter, const PlanModel& model, const PlanViewport& view) {
  const PlanStyle style = PlanStyle::screen();
  painter.fillRect(QRectF(view.left, view.top, view.width, view.height), Qt::white);
  if (model.empty()) {
    paintNothingComputed(painter, QRectF(view.left, view.top, view.width, view.height), style.fontSize * 1.2);
    return;
  }
  paintGrid(painter, view, style);
  paintPlan(painter, model, view, style);
  paintScaleBar(painter, view, style, QPointF(view.left + 12, view.top + view.height - 12), 160);
  paintNorthArrow(painter, QPointF(view.left + view.width - 24, view.top + 10), 30, style);
}

void throwCannotWrite(const std::string& path) {
  throw FileError(msg::cannotWrite(path, "нет доступа или папка не существует"));
}

}  // namespace

void paintSheet(QPainter& painter, double d, const SheetLayout& layout, const PlanModel& model,
                const Particulars& particulars) {
  const PlanStyle style = PlanStyle::paper(d);
  painter.fillRect(QRectF(0, 0, layout.pageWidth * d, layout.pageHeight * d), Qt::white);
  const PlanViewport view = map::sheetViewport(layout, d);
  const QRectF map = toDevice(layout.map, d);
  const QString scale = QString::fromStdString(map::scaleText(layout.scale));
  if (model.empty()) {
    paintNothingComputed(painter, map, 4 * d);
  } else {
    paintGrid(painter, view, style);
    paintPlan(painter, model, view, style);
    paintMapFurniture(painter, view, style, d, scale);
  }
  painter.setPen(QPen(Qt::black, 0.5 * d));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(toDevice(layout.frame, d));
  painter.setPen(QPen(Qt::black, 0.3 * d));
  painter.drawRect(map);
  paintLegend(painter, toDevice(layout.legend, d), d, style);
  paintTitleBlock(painter, toDevice(layout.title, d), d, particulars, layout.scale);
}

void writePlanSheet(const std::string& path, const PlanModel& model, const map::SheetOptions& options,
                    const Particulars& particulars) {
  ensureGuiApplication();
  const SheetLayout layout = map::layoutSheet(options, model);
  const QString name = fromUtf8(path);
  switch (map::planFileKind(path)) {
    case map::PlanFileKind::Pdf: {
      QPdfWriter writer(name);
      constexpr int kDotsPerInch = 300;
      writer.setResolution(kDotsPerInch);
      writer.setCreator(QStringLiteral("Tessarel_Rezona"));
      writer.setTitle(fromUtf8(msg::plan::kSheetTitle));
      writer.setPageLayout(
          QPageLayout(QPageSize(options.paper == map::Paper::A4 ? QPageSize::A4 : QPageSize::A3),
                      options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      QPainter painter;
      if (!painter.begin(&writer)) throwCannotWrite(path);
      paintSheet(painter, kDotsPerInch / 25.4, layout, model, particulars);
      if (!painter.end()) throwCannotWrite(path);
      return;
    }
    case map::PlanFileKind::Png: {
      constexpr double d = 150 / 25.4;  // 150 dots an inch
      QImage image(static_cast<int>(layout.pageWidth * d), static_cast<int>(layout.pageHeight * d),
                   QImage::Format_RGB32);
      image.setDotsPerMeterX(static_cast<int>(d * 1000));
      image.setDotsPerMeterY(static_cast<int>(d * 1000));
      {
        QPainter painter(&image);
        paintSheet(painter, d, layout, model, particulars);
      }
      if (!image.save(name, "PNG")) throwCannotWrite(path);
      return;
    }
    case map::PlanFileKind::Svg: {
      constexpr double d = 10;  // user units of the drawing a millimetre
      QSvgGenerator svg;
      svg.setFileName(name);
      svg.setTitle(fromUtf8(msg::plan::kSheetTitle));
      svg.setResolution(254);
      svg.setSize(QSize(static_cast<int>(layout.pageWidth * d), static_cast<int>(layout.pageHeight * d)));
      svg.setViewBox(QRectF(0, 0, layout.pageWidth * d, layout.pageHeight * d));
      QPainter painter;
      if (!painter.begin(&svg)) throwCannotWrite(path);
      paintSheet(painter, d, layout, model, particulars);
      painter.end();
      return;
    }
  }
}

void writePlanView(const std::string& path, const PlanModel& model, const PlanViewport& shown) {
  ensureGuiApplication();
  PlanViewport view = shown;
  view.left = 0;
  view.top = 0;
  const QSize size(std::max(1, static_cast<int>(view.width)), std::max(1, static_cast<int>(view.height)));
  const QString name = fromUtf8(path);
  switch (map::planFileKind(path)) {
    case map::PlanFileKind::Png: {
      QImage image(size, QImage::Format_RGB32);
      {
        QPainter painter(&image);
        paintView(painter, model, view);
      }
      if (!image.save(name, "PNG")) throwCannotWrite(path);
      return;
    }
    case map::PlanFileKind::Svg: {
      QSvgGenerator svg;
      svg.setFileName(name);
      svg.setTitle(fromUtf8(msg::plan::kWindowCaption));
      svg.setSize(size);
      svg.setViewBox(QRectF(QPointF(0, 0), QSizeF(size)));
      QPainter painter;
      if (!painter.begin(&svg)) throwCannotWrite(path);
      paintView(painter, model, view);
      painter.end();
      return;
    }
    case map::PlanFileKind::Pdf:
      break;
  }
  throw CommandError(msg::plan::badViewFile(path));
}

void ensureGuiApplication() {
  if (QCoreApplication::instance()) return;
  // Headless, the toolkit's notes (no runtime folder, no session) are noise
  // in the runner's output; its errors still show.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, text);
  });
  // Kept for the whole run: Qt holds on to argc and argv.
  static int argc = 3;
  static char program[] = "tessarel-batch", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {program, option, platform, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace tessarel::qt
