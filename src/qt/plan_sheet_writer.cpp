// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/plan_sheet_writer.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>

#include "base/errors.h"
#include "base/messages.h"
#include "map/plan_legend.h"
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

// The samples of what the page draws besides the survey's marks and lines,
// in columns of seven rows right of the legend's own, as many columns as
// the legend has room for beside its north arrow.
void paintDrawingLegend(QPainter& painter, const QRectF& box, double d, const PlanStyle& style,
                        const std::vector<map::LegendRow>& rows) {
  constexpr int kRowsPerColumn = 7;
  const double rowHeight = box.height() / 8, columnWidth = 55 * d;
  const double firstColumn = box.left() + 60 * d, lastRight = box.right() - 16 * d;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double left = firstColumn + static_cast<double>(i / kRowsPerColumn) * columnWidth;
    if (left + columnWidth > lastRight) break;
    const double top = box.top() + rowHeight * static_cast<double>(1 + i % kRowsPerColumn);
    const double middle = top + rowHeight / 2;
    const map::LegendRow& row = rows[i];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (row.line) {
      map::DrawnLine sample;
      sample.points = {{left / d + 1, middle / d}, {left / d + 11, middle / d}};
      sample.pen = row.pen;
      sample.ticks = map::slopeTicks(sample.points, false, row.pen);
      map::PlanDrawing drawing;
      drawing.lineWork.push_back(std::move(sample));
      paintDrawing(painter, drawing, d);
    } else {
      paintSign(painter, row.sign, QPointF(left + 6 * d, middle), style);
    }
    painter.restore();
    painter.setPen(Qt::black);
    drawFitted(painter, QRectF(left + 14 * d, top, columnWidth - 15 * d, rowHeight), fromUtf8(row.text), 2.6 * d,
               1.6 * d);
  }
}

void paintLegend(QPainter& painter, const QRectF& box, double d, const PlanStyle& style) {
  namespace m = msg::plan;
  const double rowHeight = box.height() / 8;
  painter.setPen(QPen(Qt::black, 0.3 * d));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.setPen(Qt::black);
  drawFitted(painter, QRectF(box.left() + 2 * d, box.top(), box.width() - 16 * d, rowHeight), fromUtf8(m::kLegend),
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
    drawFitted(painter, QRectF(box.left() + 16 * d, top, box.width() - 30 * d, rowHeight), fromUtf8(row.text),
               2.6 * d, 1.6 * d);
    top += rowHeight;
  }
  // The north arrow in the legend's top right corner.
  paintNorthArrow(painter, QPointF(box.right() - 7 * d, box.top() + 3 * d), 12 * d, style);
}

// The rows of the title block; the object's row twice as high, its text
// wrapped at the size of the others rather than made smaller.
void paintTitleBlock(QPainter& painter, const QRectF& box, double d, const std::vector<map::TitleRow>& rows) {
  const double rowHeight = box.height() / static_cast<double>(rows.size() + 2);
  const double captionWidth = 26 * d;
  painter.setPen(QPen(Qt::black, 0.3 * d));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  drawFitted(painter, QRectF(box.left() + 2 * d, box.top(), box.width() - 4 * d, rowHeight),
             fromUtf8(msg::plan::kSheetTitle), 3 * d, 2 * d, true);
  double top = box.top() + rowHeight;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const map::TitleRow& row = rows[i];
    const double height = i == 0 ? 2 * rowHeight : rowHeight;
    painter.setPen(QPen(Qt::black, 0.15 * d));
    painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));
    painter.drawLine(QPointF(box.left() + captionWidth, top), QPointF(box.left() + captionWidth, top + height));
    drawFitted(painter, QRectF(box.left() + 1.5 * d, top, captionWidth - 2.5 * d, height), fromUtf8(row.caption),
               2.2 * d, 1.6 * d);
    const QRectF text(box.left() + captionWidth + 1.5 * d, top, box.width() - captionWidth - 3 * d, height);
    if (i == 0) {
      painter.setFont(planFont(2.2 * d));
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, fromUtf8(row.text));
    } else {
      drawFitted(painter, text, fromUtf8(row.text), 2.2 * d, 1.4 * d);
    }
    top += height;
  }
}

// "Масштаб 1:500" centred under the map's margin, the scale bar under it:
// five centimetres in centimetre parts, black and white, the end of each
// part with its metres.
// From the middle of the scale line to either side of its bar and numbers, mm.
constexpr double kScaleBarHalfRoom = 32;

void paintScaleLine(QPainter& painter, const QRectF& box, double d, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::black);
  painter.setFont(planFont(3 * d));
  const QString caption = fromUtf8(msg::plan::scaleCaption(map::scaleText(scale)));
  painter.drawText(QRectF(box.left(), box.top(), box.width(), 4.5 * d), Qt::AlignHCenter | Qt::AlignTop, caption);
  constexpr int kParts = 5;
  const double part = 10 * d, barHeight = 1.5 * d;
  const double left = box.center().x() - kParts * part / 2, top = box.top() + 5.5 * d;
  painter.setFont(planFont(1.8 * d));
  const QFontMetricsF metrics(painter.font());
  const double metresPerPart = 10 * scale / 1000;
  for (int i = 0; i <= kParts; ++i) {
    if (i < kParts) {
      painter.setPen(QPen(Qt::black, 0.15 * d));
      painter.setBrush(i % 2 == 0 ? Qt::black : Qt::white);
      painter.drawRect(QRectF(left + i * part, top, part, barHeight));
    }
    const QString number = QString::number(metresPerPart * i, 'g', 12);
    const double w = metrics.horizontalAdvance(number);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(left + i * part - w / 2, top + barHeight + 2.3 * d),
                     i == kParts ? number + QStringLiteral(" м") : number);
  }
  painter.restore();
}

// A text of the margin; an upright one reads upwards.
void paintMarginText(QPainter& painter, const map::MarginText& t, double d) {
  painter.setFont(planFont(t.size * d));
  const QRectF box(t.box.left * d, t.box.top * d, t.box.width * d, t.box.height * d);
  if (!t.upright) {
    painter.drawText(box, Qt::AlignCenter, fromUtf8(t.text));
    return;
  }
  painter.save();
  painter.translate(box.center());
  painter.rotate(-90);
  painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), Qt::AlignCenter,
                   fromUtf8(t.text));
  painter.restore();
}

// The labels the layout placed: the name on the first line, the height on
// the second, a leader to the mark when the label stands off.
void paintLabels(QPainter& painter, const map::PlanPage& page, double d) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFont name = planFont(map::kNameSize * d), height = planFont(map::kHeightSize * d);
  for (const map::PageLabel& l : page.labels) {
    const map::PageBox& b = l.at.box;
    if (l.at.leader) {
      painter.setPen(QPen(Qt::black, 0.1 * d));
      painter.drawLine(
          QPointF(l.at.column * d, l.at.row * d),
          QPointF(std::clamp(l.at.column, b.left, b.right()) * d, std::clamp(l.at.row, b.top, b.bottom()) * d));
    }
    painter.setPen(Qt::black);
    const double pad = (b.height - map::kNameSize - map::kHeightSize) / 3;
    painter.setFont(name);
    painter.drawText(QRectF(b.left * d, (b.top + pad / 2) * d, b.width * d, (map::kNameSize + pad) * d),
                     Qt::AlignHCenter | Qt::AlignVCenter, fromUtf8(l.name));
    painter.setFont(height);
    painter.drawText(
        QRectF(b.left * d, (b.top + map::kNameSize + 1.5 * pad) * d, b.width * d, (map::kHeightSize + pad) * d),
        Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(l.height));
  }
  painter.restore();
}

// What the page leaves out, beside the scale line at the right, over the
// title block: the texts one after the other, wrapped at whole words at
// one size; where the room ends, the last line ends with "…" (each text
// begins with its count).
void paintPageNote(QPainter& painter, const QRectF& box, double d, const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  const QFont font = planFont(1.8 * d);
  const QFontMetricsF metrics(font);
  const double lineHeight = metrics.lineSpacing();
  const auto rows = static_cast<std::size_t>(std::max(1.0, std::floor(box.height() / lineHeight)));
  std::vector<QString> lines;
  bool cut = false;
  for (const std::string& text : texts) {
    QString line;
    for (const QString& word : fromUtf8(text).split(' ', Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (line.isEmpty() || metrics.horizontalAdvance(longer) <= box.width()) {
        line = longer;
        continue;
      }
      lines.push_back(line);
      line = word;
    }
    if (!line.isEmpty()) lines.push_back(line);
  }
  if (lines.size() > rows) {
    lines.resize(rows);
    cut = true;
  }
  if (cut) lines.back() = metrics.elidedText(lines.back() + QStringLiteral(" …"), Qt::ElideRight, box.width());
  painter.save();
  painter.setPen(Qt::black);
  painter.setFont(font);
  for (std::size_t i = 0; i < lines.size(); ++i)
    painter.drawText(QRectF(box.left(), box.top() + static_cast<double>(i) * lineHeight, box.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  painter.restore();
}

void paintNothingComputed(QPainter& painter, const QRectF& box, double fontSize) {
  painter.setPen(Qt::black);
  painter.setFont(planFont(fontSize));
  painter.drawText(box.adjusted(fontSize, fontSize, -fontSize, -fontSize), Qt::AlignCenter | Qt::TextWordWrap,
                   fromUtf8(msg::plan::kNothingComputed));
}

void paintView(QPainter& painter, const PlanModel& model, const PlanViewport& view) {
  PlanStyle style = PlanStyle::screen();
  style.keepOff = viewFurniture(view);
  painter.fillRect(QRectF(view.left, view.top, view.width, view.height), Qt::white);
  if (model.empty()) {
    paintNothingComputed(painter, QRectF(view.left, view.top, view.width, view.height), style.fontSize * 1.2);
    return;
  }
  paintGrid(painter, view, style);
  paintDrawing(painter, map::planDrawing(model, view, style.dotsPerMm, sheetTextWidth), 1);
  paintPlan(painter, model, view, style);
  paintViewFurniture(painter, view, style);
}

[[noreturn]] void throwNotDrawn(const std::string& path) {
  throw FileError(msg::cannotWrite(path, msg::plan::kSheetNotDrawn));
}

std::string bytesOf(const QByteArray& data) {
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

double sheetTextWidth(std::string_view text, double sizeMm) {
  // Measured at the size the PDF sets it (300 dots an inch), where the
  // toolkit's rounding of the font's size to whole dots matters least.
  constexpr double d = 300 / 25.4;
  return QFontMetricsF(planFont(sizeMm * d)).horizontalAdvance(fromUtf8(std::string(text))) / d;
}

namespace {

// The map of a page, clipped to its frame. Its layers from the bottom: the
// grid crosses, the contours and the line work, the survey's lines and the
// marks, the labels.
void paintSheetMap(QPainter& painter, double d, const map::PlanPage& page, const PlanModel& model) {
  PlanStyle style = PlanStyle::paper(d);
  style.maximumLabels = 0;  // the page's labels are placed by the layout
  const QRectF map = toDevice(page.layout.map, d);
  if (model.empty()) {
    paintNothingComputed(painter, map, 4 * d);
    return;
  }
  painter.save();
  painter.setClipRect(map);
  painter.setPen(QPen(Qt::black, 0.12 * d));
  for (const map::PageSegment& c : page.crosses)
    painter.drawLine(QPointF(c.column1 * d, c.row1 * d), QPointF(c.column2 * d, c.row2 * d));
  paintDrawing(painter, page.drawing, d);
  paintPlan(painter, model, map::sheetViewport(page.layout, d), style);
  paintLabels(painter, page, d);
  painter.restore();
}

// All of a page but the map: the frames, the margin, the scale, the legend
// and the title block.
void paintSheetSurround(QPainter& painter, double d, const map::PlanPage& page, const PlanModel& model,
                        const Particulars& particulars) {
  const SheetLayout& layout = page.layout;
  painter.setPen(QPen(Qt::black, 0.4 * d));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(toDevice(layout.map, d));
  painter.setPen(QPen(Qt::black, 0.5 * d));
  painter.drawRect(toDevice(layout.frame, d));
  painter.setPen(Qt::black);
  for (const map::MarginText& t : page.gridLabels) paintMarginText(painter, t, d);
  for (const map::MarginText& t : page.neighbours) paintMarginText(painter, t, d);
  paintScaleLine(painter, toDevice(layout.scaleLine, d), d, layout.scale);
  paintLegend(painter, toDevice(layout.legend, d), d, PlanStyle::paper(d));
  paintDrawingLegend(painter, toDevice(layout.legend, d), d, PlanStyle::paper(d), map::drawingLegend(page, model));
  paintTitleBlock(painter, toDevice(layout.title, d), d,
                  map::titleRows(particulars, layout.scale, map::sheetNumberText(page)));
  // The note of what the page leaves out, right of the scale bar.
  std::vector<std::string> note;
  if (!page.leftOut.empty())
    note.push_back(msg::plan::pointsLeftOut(page.leftOut.size(), map::namesOf(model, page.leftOut)));
  if (!page.unplaced.empty())
    note.push_back(msg::plan::labelsUnplaced({}, page.unplaced.size(), map::namesOf(model, page.unplaced)));
  const QRectF scaleLine = toDevice(layout.scaleLine, d);
  const double noteLeft = scaleLine.center().x() + kScaleBarHalfRoom * d;
  paintPageNote(painter,
                QRectF(noteLeft, scaleLine.top(), scaleLine.right() - 2 * d - noteLeft, scaleLine.height()), d,
                note);
}

// The SVG generator of this toolkit writes no clipping: the map is drawn
// into a drawing of its own, set into the page inside a clip path of the
// map's frame. What lies between <svg ...> and </svg> of a drawing.
QByteArray svgBody(const QByteArray& svg) {
  const qsizetype open = svg.indexOf("<svg");
  const qsizetype start = open < 0 ? -1 : svg.indexOf('>', open);
  const qsizetype end = svg.lastIndexOf("</svg>");
  if (start < 0 || end < start) return {};
  return svg.mid(start + 1, end - start - 1);
}

QByteArray svgOf(const SheetLayout& layout, double d, const std::function<void(QPainter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(254);
  svg.setSize(QSize(static_cast<int>(layout.pageWidth * d), static_cast<int>(layout.pageHeight * d)));
  svg.setViewBox(QRectF(0, 0, layout.pageWidth * d, layout.pageHeight * d));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  paint(painter);
  painter.end();
  return buffer.data();
}

}  // namespace

void paintSheet(QPainter& painter, double d, const map::PlanPage& page, const PlanModel& model,
                const Particulars& particulars) {
  painter.fillRect(QRectF(0, 0, page.layout.pageWidth * d, page.layout.pageHeight * d), Qt::white);
  paintSheetMap(painter, d, page, model);
  paintSheetSurround(painter, d, page, model, particulars);
}

namespace {

std::string sheetSvg(const std::string& path, const map::PlanPage& page, const PlanModel& model,
                     const Particulars& particulars) {
  constexpr double d = 10;  // user units of the drawing a millimetre
  const SheetLayout& layout = page.layout;
  const QByteArray whole = svgOf(layout, d, [&](QPainter& p) {
    p.fillRect(QRectF(0, 0, layout.pageWidth * d, layout.pageHeight * d), Qt::white);
    paintSheetSurround(p, d, page, model, particulars);
  });
  const QByteArray map = svgOf(layout, d, [&](QPainter& p) { paintSheetMap(p, d, page, model); });
  const qsizetype tail = whole.lastIndexOf("</svg>");
  if (tail < 0 || map.isEmpty()) throwNotDrawn(path);
  const QRectF frame = toDevice(layout.map, d);
  const QByteArray clip = QStringLiteral(
                              "<defs><clipPath id=\"map\"><rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>"
                              "</clipPath></defs>\n<g id=\"map-layer\" clip-path=\"url(#map)\">")
                              .arg(frame.left())
                              .arg(frame.top())
                              .arg(frame.width())
                              .arg(frame.height())
                              .toUtf8();
  return bytesOf(whole.left(tail) + clip + svgBody(map) + "</g>\n</svg>\n");
}

}  // namespace

std::vector<map::PlanPage> writePlanSheet(const std::string& path, const PlanModel& model,
                                          const map::SheetOptions& options, const Particulars& particulars,
                                          std::string& bytes) {
  const map::PlanFileKind kind = map::planFileKind(path);
  ensureGuiApplication();
  std::vector<map::PlanPage> pages = map::planPages(model, options, sheetTextWidth);
  if (kind != map::PlanFileKind::Pdf && pages.size() > 1)
    throw CommandError(msg::plan::oneSheetPerPicture(path, static_cast<int>(pages.size())));
  const map::SheetLayout& layout = pages.front().layout;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  switch (kind) {
    case map::PlanFileKind::Pdf: {
      QPdfWriter writer(&buffer);
      constexpr int kDotsPerInch = 300;
      writer.setResolution(kDotsPerInch);
      writer.setCreator(QStringLiteral("Tessarel_Rezona"));
      writer.setTitle(fromUtf8(msg::plan::kSheetTitle));
      writer.setPageLayout(QPageLayout(QPageSize(options.paper == map::Paper::A4 ? QPageSize::A4 : QPageSize::A3),
                                       options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0)));
      QPainter painter;
      if (!painter.begin(&writer)) throwNotDrawn(path);
      for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !writer.newPage()) throwNotDrawn(path);
        paintSheet(painter, kDotsPerInch / 25.4, pages[i], model, particulars);
      }
      if (!painter.end()) throwNotDrawn(path);
      bytes = bytesOf(buffer.data());
      return pages;
    }
    case map::PlanFileKind::Png: {
      constexpr double d = 150 / 25.4;  // 150 dots an inch
      QImage image(static_cast<int>(layout.pageWidth * d), static_cast<int>(layout.pageHeight * d),
                   QImage::Format_RGB32);
      image.setDotsPerMeterX(static_cast<int>(d * 1000));
      image.setDotsPerMeterY(static_cast<int>(d * 1000));
      {
        QPainter painter(&image);
        paintSheet(painter, d, pages.front(), model, particulars);
      }
      if (!image.save(&buffer, "PNG")) throwNotDrawn(path);
      bytes = bytesOf(buffer.data());
      return pages;
    }
    case map::PlanFileKind::Svg: {
      bytes = sheetSvg(path, pages.front(), model, particulars);
      return pages;
    }
  }
  return pages;
}

std::string drawPlanView(const std::string& path, const PlanModel& model, const PlanViewport& shown) {
  ensureGuiApplication();
  PlanViewport view = shown;
  view.left = 0;
  view.top = 0;
  const QSize size(std::max(1, static_cast<int>(view.width)), std::max(1, static_cast<int>(view.height)));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  switch (map::planFileKind(path)) {
    case map::PlanFileKind::Png: {
      QImage image(size, QImage::Format_RGB32);
      {
        QPainter painter(&image);
        paintView(painter, model, view);
      }
      if (!image.save(&buffer, "PNG")) throwNotDrawn(path);
      return bytesOf(buffer.data());
    }
    case map::PlanFileKind::Svg: {
      {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(fromUtf8(msg::plan::kWindowCaption));
        svg.setSize(size);
        svg.setViewBox(QRectF(QPointF(0, 0), QSizeF(size)));
        QPainter painter;
        if (!painter.begin(&svg)) throwNotDrawn(path);
        paintView(painter, model, view);
        if (!painter.end()) throwNotDrawn(path);
      }
      return bytesOf(buffer.data());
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
