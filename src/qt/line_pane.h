// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A read-only text pane that paints only the rows it shows, straight from the
// lines of its control in the window model. A listing of hundreds of
// thousands of lines therefore shows at once: setting it up counts the cells
// of each line and nothing more; the lines are decoded when they are drawn.
//
// Characters sit in cells of one width (the font is fixed pitch), so columns
// of a file line up. A pane that wraps breaks a line longer than the pane's
// width at a character and goes on in the next row; one that does not wrap
// scrolls sideways over its widest line.
//
// The user selects with the mouse (press and drag, shift+click extends),
// selects everything with Ctrl+A or the context menu, and copies with Ctrl+C
// or the context menu. The selection stays painted when the pane loses the
// focus.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <compare>
#include <cstddef>

#include "base/widget.h"
#include "qt/pane_rows.h"

class QMenu;

namespace tessarel::qt {

class LinePane : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // A place between two characters: before cell `column` of line `line`.
  struct Position {
    std::size_t line = 0;
    std::size_t column = 0;
    friend auto operator<=>(const Position&, const Position&) = default;
  };

  enum class View {
    FromTop,  // a new text: its start, no selection
    AtEnd,    // lines added at the end: the last line, the selection kept
  };

  // `pane` is the model's control; it outlives the widget.
  LinePane(const Widget& pane, QWidget* parent);

  // The control's lines have changed: lays them out again and shows them.
  void showLines(View view);

  bool wraps() const { return wraps_; }
  // Lines and screen rows as laid out by the last showLines() or resize.
  std::size_t lineCount() const { return rows_.lineCount(); }
  std::size_t rowCount() const { return rows_.rowCount(); }
  // Rows the last paint drew: only those the viewport shows.
  std::size_t rowsPainted() const { return rowsPainted_; }
  // Rows the viewport shows in full.
  std::size_t fullRows() const;
  // The text of one line as it is copied.
  QString lineText(std::size_t line) const;

  bool hasSelection() const { return anchor_ != cursor_; }
  QString selectedText() const;
  void selectAll();
  // Puts the selected text on the clipboard.
  void copy() const;

  // The place in the viewport of the cell at `position`.
  QRectF cellRect(Position position) const;
  // The nearest place between two characters to a point of the viewport.
  Position positionAt(QPoint point) const;

  // Where the columns of a line stand, for a header over the pane: the left
  // edge of cell `column` of a line's first row, unscrolled, and the right
  // edge of the text area, in the pane's own coordinates.
  qreal columnLeft(std::size_t column) const;
  qreal cellWidth() const { return cellWidth_; }
  qreal textRight() const;

  // The menu of the pane: "Копировать" and "Выделить все".
  QMenu* createContextMenu(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void measureFont();
  // Rows for the viewport's width and the scroll bars' ranges, keeping the
  // top row's text in view.
  void layOut();
  void updateScrollBars();
  std::size_t columnsInView() const;
  // Left edge of cell `cell` of a row beginning at `rowBegin`.
  qreal cellLeft(std::size_t rowBegin, std::size_t cell) const;
  void paintRow(QPainter& painter, const PaneRows::Row& row, const std::u32string& cells, qreal top) const;
  void drawCells(QPainter& painter, std::u32string_view cells, qreal left, qreal baseline) const;
  void dragTo(QPoint point);

  const Widget* pane_;
  const bool wraps_;
  PaneRows rows_;
  Position anchor_;
  Position cursor_;
  bool dragging_ = false;
  QPoint dragPoint_;
  QBasicTimer dragScroll_;
  qreal cellWidth_ = 1;
  qreal ascent_ = 0;
  int rowHeight_ = 1;
  std::size_t rowsPainted_ = 0;
};

}  // namespace tessarel::qt
