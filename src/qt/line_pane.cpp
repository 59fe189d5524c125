// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/line_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "qt/line_text.h"

namespace tessarel::qt {
namespace {

// Blank pixels between the frame and the text, on every side.
constexpr int kMargin = 4;
// While the mouse drags a selection outside the pane, the pane scrolls one
// step this often.
constexpr int kDragScrollMs = 50;

const char* const kCopyCaption = "Копировать";
const char* const kSelectAllCaption = "Выделить все";

int clampedToInt(std::size_t value) {
  return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

bool printableAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

// Moves a place that falls inside the blanks of a tab to the nearer end of
// the tab.
std::size_t outOfTab(const std::u32string& cells, std::size_t column) {
  if (column >= cells.size() || cells[column] != kTabFill) return column;
  std::size_t before = column;
  while (before > 0 && cells[before] == kTabFill) --before;
  std::size_t after = column;
  while (after < cells.size() && cells[after] == kTabFill) ++after;
  return column - before <= after - column ? before : after;
}

}  // namespace

LinePane::LinePane(const Widget& pane, QWidget* parent)
    : QAbstractScrollArea(parent), pane_(&pane), wraps_(pane.wrap) {
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  measureFont();
  showLines(View::FromTop);
}

void LinePane::measureFont() {
  const QFontMetricsF metrics(font());
  cellWidth_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('0')));
  ascent_ = metrics.ascent();
  rowHeight_ = std::max(1, qCeil(metrics.ascent() + metrics.descent()));
}

void LinePane::showLines(View view) {
  rows_.measure(pane_->lines);
  layOut();
  const std::size_t lines = rows_.lineCount();
  if (view == View::FromTop || anchor_.line >= lines || cursor_.line >= lines) anchor_ = cursor_ = {};
  if (view == View::FromTop) {
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
  } else {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // The end of the last line comes into view, as a cursor put there would.
    if (!wraps_ && lines > 0) {
      const int end = clampedToInt(rows_.cellsOf(lines - 1));
      QScrollBar* bar = horizontalScrollBar();
      if (end < bar->value() || end > bar->value() + clampedToInt(columnsInView()))
        bar->setValue(end - clampedToInt(columnsInView()));
    }
  }
  viewport()->update();
}

QString LinePane::lineText(std::size_t line) const {
  if (line >= pane_->lines.size()) return {};
  return copiedText(cellsOf(pane_->lines[line]));
}

QString LinePane::selectedText() const {
  const auto& lines = pane_->lines;
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  QString text;
  for (std::size_t line = from.line; line <= to.line && line < lines.size(); ++line) {
    const std::u32string cells = cellsOf(lines[line]);
    const std::size_t begin = line == from.line ? std::min(from.column, cells.size()) : 0;
    const std::size_t end = line == to.line ? std::min(to.column, cells.size()) : cells.size();
    if (line != from.line) text += u'\n';
    if (begin < end) text += copiedText(std::u32string_view(cells).substr(begin, end - begin));
  }
  return text;
}

void LinePane::selectAll() {
  if (rows_.lineCount() == 0) return;
  anchor_ = {};
  cursor_ = {rows_.lineCount() - 1, rows_.cellsOf(rows_.lineCount() - 1)};
  viewport()->update();
}

void LinePane::copy() const {
  if (hasSelection()) QApplication::clipboard()->setText(selectedText());
}

std::size_t LinePane::fullRows() const {
  return static_cast<std::size_t>(std::max(1, (viewport()->height() - 2 * kMargin) / rowHeight_));
}

std::size_t LinePane::columnsInView() const {
  return static_cast<std::size_t>(std::max(1, qFloor((viewport()->width() - 2 * kMargin) / cellWidth_)));
}

void LinePane::layOut() {
  // The text at the top stays at the top when the rows break anew.
  Position top;
  if (verticalScrollBar()->value() > 0 &&
      static_cast<std::size_t>(verticalScrollBar()->value()) < rows_.rowCount()) {
    const PaneRows::Row row = rows_.row(static_cast<std::size_t>(verticalScrollBar()->value()));
    top = {row.line, row.begin};
  }
  rows_.wrapAt(wraps_ ? columnsInView() : 0);
  updateScrollBars();
  if (top.line < rows_.lineCount()) verticalScrollBar()->setValue(clampedToInt(rows_.rowOf(top.line, top.column)));
}

void LinePane::updateScrollBars() {
  const std::size_t rows = rows_.rowCount();
  const std::size_t shown = fullRows();
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, clampedToInt(rows > shown ? rows - shown : 0));
  vertical->setPageStep(clampedToInt(shown));
  vertical->setSingleStep(1);

  const std::size_t columns = columnsInView();
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, wraps_ || rows_.widest() <= columns ? 0 : clampedToInt(rows_.widest() - columns));
  horizontal->setPageStep(clampedToInt(columns));
  horizontal->setSingleStep(1);
}

qreal LinePane::cellLeft(std::size_t rowBegin, std::size_t cell) const {
  const auto first =
      static_cast<qreal>(wraps_ ? rowBegin : static_cast<std::size_t>(horizontalScrollBar()->value()));
  return kMargin + (static_cast<qreal>(cell) - first) * cellWidth_;
}

qreal LinePane::columnLeft(std::size_t column) const {
  // The frame is known before the viewport is laid out.
  return contentsRect().left() + kMargin + static_cast<qreal>(column) * cellWidth_;
}

qreal LinePane::textRight() const {
  const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                      ? 0
                      : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return contentsRect().left() + contentsRect().width() - bar - kMargin;
}

QRectF LinePane::cellRect(Position position) const {
  const std::size_t line = std::min(position.line, rows_.lineCount());
  const std::size_t row = line < rows_.lineCount() ? rows_.rowOf(line, position.column) : rows_.rowCount();
  const std::size_t rowBegin = line < rows_.lineCount() ? rows_.row(row).begin : 0;
  const qreal top = kMargin + (static_cast<qreal>(row) - verticalScrollBar()->value()) * rowHeight_;
  return {cellLeft(rowBegin, position.column), top, cellWidth_, static_cast<qreal>(rowHeight_)};
}

LinePane::Position LinePane::positionAt(QPoint point) const {
  const std::size_t rows = rows_.rowCount();
  if (rows == 0) return {};
  const long long offset =
      static_cast<long long>(std::floor(static_cast<double>(point.y() - kMargin) / rowHeight_));
  const long long wanted = verticalScrollBar()->value() + offset;
  const auto index = static_cast<std::size_t>(std::clamp<long long>(wanted, 0, static_cast<long long>(rows) - 1));
  const PaneRows::Row row = rows_.row(index);
  const qreal cells = (point.x() - cellLeft(row.begin, 0)) / cellWidth_;
  const auto column = static_cast<std::size_t>(
      std::clamp<qreal>(std::round(cells), static_cast<qreal>(row.begin), static_cast<qreal>(row.end)));
  if (row.line >= pane_->lines.size()) return {row.line, column};
  return {row.line, outOfTab(cellsOf(pane_->lines[row.line]), column)};
}

void LinePane::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const auto& lines = pane_->lines;
  const qreal height = viewport()->height();
  std::size_t decoded = std::numeric_limits<std::size_t>::max();
  std::u32string cells;
  qreal top = kMargin;
  rowsPainted_ = 0;
  for (auto index = static_cast<std::size_t>(verticalScrollBar()->value());
       index < rows_.rowCount() && top < height; ++index, top += rowHeight_) {
    const PaneRows::Row row = rows_.row(index);
    // Lines the model dropped since they were laid out are not painted.
    if (row.line >= lines.size()) break;
    if (row.line != decoded) {
      cells = cellsOf(lines[row.line]);
      decoded = row.line;
    }
    paintRow(painter, row, cells, top);
    ++rowsPainted_;
  }
}

void LinePane::paintRow(QPainter& painter, const PaneRows::Row& row, const std::u32string& cells,
                        qreal top) const {
  // The cells of the row that the viewport shows.
  std::size_t begin = std::min(row.begin, cells.size());
  std::size_t end = std::min(row.end, cells.size());
  if (!wraps_) {
    const auto first = static_cast<std::size_t>(horizontalScrollBar()->value());
    begin = std::max(begin, first);
    end = std::min(end, first + columnsInView() + 1);
  }
  // The selected cells of the row.
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  std::size_t selectedBegin = end;
  std::size_t selectedEnd = end;
  if (from.line <= row.line && row.line <= to.line) {
    selectedBegin = std::clamp(from.line == row.line ? from.column : 0, begin, end);
    selectedEnd = std::clamp(to.line == row.line ? to.column : cells.size(), selectedBegin, end);
  }

  const QPalette& colours = palette();
  const qreal baseline = top + ascent_;
  const std::u32string_view all(cells);
  auto draw = [&](std::size_t a, std::size_t b) {
    if (a < b) drawCells(painter, all.substr(a, b - a), cellLeft(row.begin, a), baseline);
  };
  painter.setPen(colours.color(QPalette::Text));
  draw(begin, selectedBegin);
  draw(selectedEnd, end);
  if (selectedBegin < selectedEnd) {
    const qreal left = cellLeft(row.begin, selectedBegin);
    painter.fillRect(QRectF(left, top, cellLeft(row.begin, selectedEnd) - left, rowHeight_),
                     colours.color(QPalette::Highlight));
    painter.setPen(colours.color(QPalette::HighlightedText));
    draw(selectedBegin, selectedEnd);
  }
  // A selected line break shows as one highlighted cell after the line.
  const bool lastRowOfLine = row.end >= cells.size();
  if (lastRowOfLine && from.line <= row.line && row.line < to.line && from <= Position{row.line, cells.size()})
    painter.fillRect(QRectF(cellLeft(row.begin, cells.size()), top, cellWidth_, rowHeight_),
                     colours.color(QPalette::Highlight));
}

void LinePane::drawCells(QPainter& painter, std::u32string_view cells, qreal left, qreal baseline) const {
  const QString text = drawnText(cells);
  // A run whose glyphs all take one cell is drawn at once; a glyph of
  // another width (one taken from a fallback font) would shift the columns
  // after it, so such a run is drawn cell by cell.
  if (printableAscii(text) ||
      std::abs(QFontMetricsF(painter.font()).horizontalAdvance(text) - cellWidth_ * cells.size()) < 0.5) {
    painter.drawText(QPointF(left, baseline), text);
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i)
    painter.drawText(QPointF(left + cellWidth_ * i, baseline), drawnText(cells.substr(i, 1)));
}

void LinePane::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  layOut();
}

void LinePane::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    measureFont();
    layOut();
  }
}

void LinePane::scrollContentsBy(int, int) { viewport()->update(); }

void LinePane::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Position at = positionAt(event->position().toPoint());
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = at;
  cursor_ = at;
  dragging_ = true;
  viewport()->update();
}

void LinePane::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  dragTo(event->position().toPoint());
}

void LinePane::dragTo(QPoint point) {
  dragPoint_ = point;
  cursor_ = positionAt(point);
  if (viewport()->rect().contains(point)) {
    dragScroll_.stop();
  } else if (!dragScroll_.isActive()) {
    dragScroll_.start(kDragScrollMs, this);
  }
  viewport()->update();
}

void LinePane::timerEvent(QTimerEvent* event) {
  if (event->timerId() != dragScroll_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  const QRect area = viewport()->rect();
  if (dragPoint_.y() < area.top()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (dragPoint_.y() > area.bottom()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  if (dragPoint_.x() < area.left()) horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (dragPoint_.x() > area.right()) horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  dragTo(dragPoint_);
}

void LinePane::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  dragScroll_.stop();
  // Where the system has one, the selection is also the text a middle click
  // pastes.
  QClipboard* clipboard = QApplication::clipboard();
  if (hasSelection() && clipboard->supportsSelection()) clipboard->setText(selectedText(), QClipboard::Selection);
}

void LinePane::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return;
  }
  const bool control = event->modifiers() & Qt::ControlModifier;
  QScrollBar* vertical = verticalScrollBar();
  QScrollBar* horizontal = horizontalScrollBar();
  switch (event->key()) {
    case Qt::Key_Up:
      vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case Qt::Key_Home:
      (control ? vertical : horizontal)->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case Qt::Key_End:
      (control ? vertical : horizontal)->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    case Qt::Key_Left:
      horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Right:
      horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
}

QMenu* LinePane::createContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* copying = menu->addAction(QString::fromUtf8(kCopyCaption), this, &LinePane::copy);
  copying->setShortcut(QKeySequence::Copy);
  copying->setEnabled(hasSelection());
  menu->addSeparator();
  QAction* all = menu->addAction(QString::fromUtf8(kSelectAllCaption), this, &LinePane::selectAll);
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(rows_.lineCount() > 0);
  return menu;
}

void LinePane::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createContextMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace tessarel::qt
