// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/column_header_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace tessarel::qt {
namespace {

// Blank pixels between a "|" and the caption beside it.
constexpr qreal kPad = 2;

}  // namespace

ColumnHeaderLabel::ColumnHeaderLabel(QWidget* parent) : QLabel(parent) {}

void ColumnHeaderLabel::setColumns(const QList<qreal>& bars, qreal right, qreal limit) {
  if (bars == bars_ && right == right_ && limit == limit_) return;
  bars_ = bars;
  right_ = right;
  limit_ = std::max(right, limit);
  updateGeometry();
  update();
}

bool ColumnHeaderLabel::laidOut() const { return !bars_.isEmpty() && bars_.size() == text().count(u'|'); }

QList<qreal> ColumnHeaderLabel::plainBars() const {
  const QFontMetricsF metrics(font());
  const QString caption = text();
  const qreal half = metrics.horizontalAdvance(u'|') / 2;
  QList<qreal> bars;
  for (qsizetype i = caption.indexOf(u'|'); i >= 0; i = caption.indexOf(u'|', i + 1))
    bars.push_back(contentsRect().left() + metrics.horizontalAdvance(caption.left(i)) + half);
  return bars;
}

QList<ColumnHeaderLabel::Piece> ColumnHeaderLabel::pieces() const {
  if (!laidOut()) return {};
  const QFontMetricsF metrics(font());
  const qreal half = metrics.horizontalAdvance(u'|') / 2;
  const qreal top = (height() - metrics.height()) / 2;
  const QStringList captions = text().split(u'|');
  QList<Piece> pieces;
  for (qsizetype i = 0; i < captions.size(); ++i) {
    if (i > 0) pieces.push_back({"|", QRectF(bars_[i - 1] - half, top, 2 * half, metrics.height()), 1});
    const QString& caption = captions[i];
    const QString word = caption.trimmed();
    if (word.isEmpty()) continue;
    const qreal left = i == 0 ? contentsRect().left() : bars_[i - 1] + half + kPad;
    const qreal right = i == captions.size() - 1 ? right_ : bars_[i] - half - kPad;
    const qreal width = metrics.horizontalAdvance(word);
    qreal room = std::max<qreal>(1, right - left);
    if (i == captions.size() - 1 && width > room) room = std::min(width, limit_ - left);
    if (width <= room) {
      // The blanks before and after the caption tell where in its column it sits.
      const auto before = static_cast<qreal>(caption.indexOf(word));
      const auto after = static_cast<qreal>(caption.size() - word.size()) - before;
      const qreal share = before + after > 0 ? before / (before + after) : 0;
      pieces.push_back({word, QRectF(left + (room - width) * share, top, width, metrics.height()), 1});
    } else {
      pieces.push_back({word, QRectF(left, top, room, metrics.height()), room / width});
    }
  }
  return pieces;
}

QSize ColumnHeaderLabel::sizeHint() const {
  const QSize plain = QLabel::sizeHint();
  if (!laidOut()) return plain;
  qreal end = right_;
  for (const Piece& piece : pieces()) end = std::max(end, piece.box.right());
  return {qCeil(end) + contentsMargins().right(), plain.height()};
}

void ColumnHeaderLabel::paintEvent(QPaintEvent* event) {
  if (!laidOut()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const qreal ascent = QFontMetricsF(font()).ascent();
  for (const Piece& piece : pieces()) {
    painter.save();
    painter.translate(piece.box.left(), piece.box.top() + ascent);
    painter.scale(piece.scale, 1);
    painter.drawText(QPointF(0, 0), piece.text);
    painter.restore();
  }
}

}  // namespace tessarel::qt
