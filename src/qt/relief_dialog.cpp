// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/relief_dialog.h"

#include <QInputDialog>
#include <QStringList>

#include "commands/main_commands.h"
#include "commands/relief_command.h"
#include "commands/relief_messages.h"
#include "commands/session.h"
#include "formats/fields.h"
#include "qt/busy_cursor.h"
#include "qt/main_window.h"
#include "qt/utf8.h"

namespace tessarel::qt {

void runReliefDialog(MainWindow& window, Session& session) {
  namespace text = msg::relief;
  const QStringList intervals = {"0.5", "0.1", "0.25", "1", "2", "5"};
  bool ok = false;
  const QString interval = QInputDialog::getItem(&window, fromUtf8(text::kCaption), fromUtf8(text::kIntervalLabel),
                                                 intervals, 0, false, &ok);
  if (!ok) return;
  const double maxSide = QInputDialog::getDouble(&window, fromUtf8(text::kCaption), fromUtf8(text::kMaxSideLabel),
                                                 kDefaultMaxSideM, 1, 10000, 1, &ok);
  if (!ok) return;
  const QString smoothed = fromUtf8(text::kSmoothYes);
  const QString contours = QInputDialog::getItem(&window, fromUtf8(text::kCaption), fromUtf8(text::kSmoothLabel),
                                                 {fromUtf8(text::kSmoothNo), smoothed}, 0, false, &ok);
  if (!ok) return;

  ReliefRequest request;
  request.interval = interval.toStdString();
  request.maxSide = fixedText(maxSide, 1);
  request.smooth = contours == smoothed;
  {
    const BusyCursor busy;
    session.command([&] { session.fMain.computeRelief(request); });
  }
  window.render();
}

}  // namespace tessarel::qt
