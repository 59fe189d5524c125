#include "qt/gsi_import_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "app/messages.h"
#include "app/session.h"
#include "qt/main_window.h"
#include "qt/utf8.h"

namespace tessarel::qt {

void runGsiImportDialog(MainWindow& window, Session& session) {
  // Working files are opened by bare name in the current directory: the
  // dialog must leave it as it was.
  const QString workingDirectory = QDir::currentPath();
  const QString path =
      QFileDialog::getOpenFileName(&window, fromUtf8(msg::kGsiPickFile), QString(), fromUtf8(msg::kGsiFileFilter));
  if (QDir::currentPath() != workingDirectory) QDir::setCurrent(workingDirectory);
  if (path.isEmpty()) return;

  bool ok = false;
  const QString station =
      QInputDialog::getText(&window, fromUtf8(msg::kGsiPickFile), fromUtf8(msg::kGsiStationPrompt),
                            QLineEdit::Normal, fromUtf8(msg::kGsiDefaultStation), &ok);
  if (!ok) return;

  const std::string gsiPath = path.toStdString();
  const std::string stationName = station.trimmed().toStdString();
  session.command([&] { session.fMain.MenuImportGsiClick(gsiPath, stationName); });
  window.render();
}

}  // namespace tessarel::qt
