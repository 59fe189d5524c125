// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/raw_import_dialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "base/messages.h"
#include "commands/session.h"
#include "formats/raw/import_messages.h"
#include "formats/raw/raw_registry.h"
#include "qt/busy_cursor.h"
#include "qt/file_dialogs.h"
#include "qt/main_window.h"
#include "qt/utf8.h"

namespace tessarel::qt {

void runRawImportDialog(MainWindow& window, Session& session) {
  const QString path = chooseFileToOpen(&window, fromUtf8(raw::msg::kPickFile), fromUtf8(raw::dialogFilter()));
  if (path.isEmpty()) return;

  bool ok = false;
  const QString station =
      QInputDialog::getText(&window, fromUtf8(raw::msg::kPickFile), fromUtf8(msg::kGsiStationPrompt),
                            QLineEdit::Normal, fromUtf8(msg::kGsiDefaultStation), &ok);
  if (!ok) return;

  const std::string rawPath = path.toStdString();
  const std::string stationName = station.trimmed().toStdString();
  {
    const BusyCursor busy;
    session.command([&] { session.fMain.importRaw(rawPath, stationName); });
  }
  window.render();
}

}  // namespace tessarel::qt
