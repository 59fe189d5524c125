// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/control_window.h"

#include <QScreen>

#include "app/session.h"
#include "qt/control_views.h"
#include "qt/fonts.h"

namespace tessarel::qt {

ControlWindow::ControlWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("fControl");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setSizeGripEnabled(false);
  setWindowTitle(QString::fromStdString(TfControl::kCaption));
  setFont(windowFont());
  setFixedSize(TfControl::kClientWidth, TfControl::kClientHeight);
  views_ = new ControlViews(session, session.fControl.controls(), *this);
  // Its own commands change only its own controls.
  connect(views_, &ControlViews::commandRan, this, &ControlWindow::render);
}

void ControlWindow::render() {
  views_->render();
  if (session_.fControl.shown && !isVisible()) showInFront();
  if (!session_.fControl.shown && isVisible()) hide();
}

void ControlWindow::showInFront() {
  views_->render();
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

void ControlWindow::reject() {
  session_.fControl.shown = false;
  hide();
}

}  // namespace tessarel::qt
