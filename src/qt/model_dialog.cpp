// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/model_dialog.h"

#include <QScreen>

#include "qt/control_views.h"
#include "qt/fonts.h"

namespace tessarel::qt {

ModelDialog::ModelDialog(Session& session, Window window, QWidget* parent)
    : QDialog(parent), shown_(window.shown), rendersBeforeShowing_(window.rendersBeforeShowing) {
  setObjectName(window.name);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setSizeGripEnabled(false);
  setWindowTitle(QString::fromStdString(window.caption));
  setFont(windowFont());
  setFixedSize(window.clientSize);
  views_ = new ControlViews(session, window.controls, *this);
  if (window.rendersItself) connect(views_, &ControlViews::commandRan, this, &ModelDialog::render);
}

void ModelDialog::render() {
  views_->render();
  if (shown_ && !isVisible()) showInFront();
  if (!shown_ && isVisible()) hide();
}

void ModelDialog::showInFront() {
  if (rendersBeforeShowing_) views_->render();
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

void ModelDialog::reject() {
  shown_ = false;
  hide();
}

}  // namespace tessarel::qt
