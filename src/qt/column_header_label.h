// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A column-header label: a caption whose "|" marks separate the captions of
// columns. Laid out over columns, each "|" is drawn centred at the x it is
// given and each caption between two of them (its blanks trimmed) in the
// room between: placed as its blanks place it, or condensed sideways when
// the room is narrower than the caption. The caption's text stays as it is.
// Until it is laid out it is drawn as a plain label.

#include <QLabel>
#include <QList>
#include <QRectF>
#include <QString>

namespace tessarel::qt {

class ColumnHeaderLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ColumnHeaderLabel(QWidget* parent);

  // `bars`: the x of the middle of each "|", left to right, in the label's
  // coordinates; `right`: where the last column ends; `limit`: how far the
  // last caption may run on past it rather than be condensed. Ignored unless
  // there is one x for every "|" of the caption.
  void setColumns(const QList<qreal>& bars, qreal right, qreal limit);

  // Where each "|" stands when the caption is drawn as plain text, in the
  // label's coordinates.
  QList<qreal> plainBars() const;

  // One "|" or one caption as painted, in the label's coordinates. A
  // caption's box is its painted width; `scale` < 1 where it is condensed.
  struct Piece {
    QString text;
    QRectF box;
    qreal scale = 1;
  };
  // The pieces in order ("Имя", "|", "X, м", "|", ...); empty while the
  // label is not laid out over columns.
  QList<Piece> pieces() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool laidOut() const;

  QList<qreal> bars_;
  qreal right_ = 0;
  qreal limit_ = 0;
};

}  // namespace tessarel::qt
