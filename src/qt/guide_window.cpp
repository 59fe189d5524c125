// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/guide_window.h"

#include <QScreen>

#include "app/session.h"
#include "qt/control_views.h"
#include "qt/fonts.h"

namespace tessarel::qt {

GuideWindow::GuideWindow(Session& session, QWidget* mainWindow) : QDialog(mainWindow), session_(session) {
  setObjectName("fGuide");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setSizeGripEnabled(false);
  setWindowTitle(QString::fromStdString(TfGuide::kCaption));
  setFont(windowFont());
  setFixedSize(TfGuide::kClientWidth, TfGuide::kClientHeight);
  views_ = new ControlViews(session, session.fGuide.controls(), *this);
  // Standing alone (in tests) the window renders itself after its commands;
  // under a main window that one renders both.
  if (!mainWindow) connect(views_, &ControlViews::commandRan, this, &GuideWindow::render);
}

void GuideWindow::render() {
  views_->render();
  if (session_.fGuide.shown && !isVisible()) showInFront();
  if (!session_.fGuide.shown && isVisible()) hide();
}

void GuideWindow::showInFront() {
  if (!isVisible()) {
    const QWidget* over = parentWidget();
    const QRect area = over ? over->geometry() : screen()->availableGeometry();
    QRect client(QPoint(0, 0), size());
    client.moveCenter(area.center());
    setGeometry(client);
    show();
  }
  raise();
  activateWindow();
}

void GuideWindow::reject() {
  session_.fGuide.shown = false;
  hide();
}

}  // namespace tessarel::qt
