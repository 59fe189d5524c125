// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/gsi_import_dialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "base/messages.h"
#include "commands/session.h"
#include "qt/busy_cursor.h"
#include "qt/file_dialogs.h"
#include "qt/main_window.h"
#include "qt/utf8.h"

namespace tessarel::qt {

void runGsiImportDialog(MainWindow& window, Session& session) {
  const QString path = chooseFileToOpen(&window, fromUtf8(msg::kGsiPickFile), fromUtf8(msg::kGsiFileFilter));
  if (path.isEmpty()) return;

  bool ok = false;
  const QString station =
      QInputDialog::getText(&window, fromUtf8(msg::kGsiPickFile), fromUtf8(msg::kGsiStationPrompt),
                            QLineEdit::Normal, fromUtf8(msg::kGsiDefaultStation), &ok);
  if (!ok) return;

  const std::string gsiPath = path.toStdString();
  const std::string stationName = station.trimmed().toStdString();
  {
    const BusyCursor busy;
    session.command([&] { session.fMain.importRaw(gsiPath, stationName); });
  }
  window.render();
}

}  // namespace tessarel::qt
