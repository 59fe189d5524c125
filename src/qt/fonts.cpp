// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/fonts.h"

#include <QStringList>

namespace tessarel::qt {
namespace {

QFont font(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold = false) {
  QFont f;
  f.setFamilies(families);
  f.setStyleHint(hint);
  f.setFixedPitch(hint == QFont::TypeWriter);
  f.setBold(bold);
  f.setPixelSize(pixelSize);
  return f;
}

}  // namespace

QFont fixedPitchFont(int pixelSize) {
  return font({"Lucida Console", "Liberation Mono", "DejaVu Sans Mono"}, QFont::TypeWriter, pixelSize);
}

QFont serifBoldFont(int pixelSize) {
  return font({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, QFont::Serif, pixelSize, true);
}

QFont windowFont() { return font({"Tahoma", "Arial", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, 11); }

}  // namespace tessarel::qt
