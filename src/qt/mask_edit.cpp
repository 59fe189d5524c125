// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/mask_edit.h"

#include <QLineEdit>

namespace tessarel::qt {

void showMaskedText(QLineEdit& edit, const QString& text) {
  // Each digit goes to its own place, so blank places stay blank whatever
  // the field held before.
  edit.clear();
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text[i].isDigit()) continue;
    edit.setCursorPosition(static_cast<int>(i));
    edit.insert(QString(text[i]));
  }
  edit.setCursorPosition(0);
}

}  // namespace tessarel::qt
