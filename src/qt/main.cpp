// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// tessarel: the program's window. The working directory is the current
// directory at start; nothing is read or written until a command runs. A
// second run in a directory where one already works says so and ends.

#include <QApplication>
#include <QMessageBox>

#include "base/messages.h"
#include "commands/session.h"
#include "base/version.h"
#include "base/working_lock.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"
#include "qt/startup.h"
#include "qt/utf8.h"

int main(int argc, char** argv) {
  // The core reads and writes numbers without the C locale, so the
  // setlocale() that QApplication performs changes nothing there.
  QApplication application(argc, argv);
  QApplication::setApplicationName(tessarel::qt::fromUtf8(tessarel::kProgramName));
#ifdef TESSAREL_APP_ID
  // The desktop entry's name, by which the desktop finds the program's icon.
  QApplication::setDesktopFileName(QStringLiteral(TESSAREL_APP_ID));
#endif
  tessarel::qt::installRussianTranslation(application);

  const tessarel::WorkingDirectoryLock lock;
  if (lock.heldByAnotherRun()) {
    QMessageBox::warning(nullptr, tessarel::qt::fromUtf8(tessarel::msg::kAnotherRunCaption),
                         tessarel::qt::fromUtf8(lock.refusal()));
    return 3;
  }

  tessarel::qt::QtUi ui;
  tessarel::Session session(ui, tessarel::qt::decimalSeparatorOf(QLocale::system()));
  tessarel::qt::MainWindow window(session);
  ui.attach(&window);
  ui.attachControl(&window.control());
  window.show();
  return QApplication::exec();
}
