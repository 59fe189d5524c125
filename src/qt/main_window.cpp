// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>

#include "commands/session.h"
#include "qt/control_views.h"
#include "qt/control_window.h"
#include "qt/fonts.h"
#include "qt/guide_window.h"
#include "qt/menu_bar.h"
#include "qt/plan_window.h"

namespace tessarel::qt {

MainWindow::MainWindow(Session& session) : QWidget(nullptr), session_(session) {
  setObjectName("fMain");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromStdString(TfMain::kCaption));
  setFont(windowFont());
  // The menu bar sits above the client area, which keeps its size: the
  // window grows by the bar's height.
  QMenuBar* menu = createMenuBar(*this);
  const int menuHeight = menu->sizeHint().height();
  menu->setGeometry(0, 0, TfMain::kClientWidth, menuHeight);
  client_ = new QWidget(this);
  client_->setObjectName("clientArea");
  client_->setGeometry(0, menuHeight, TfMain::kClientWidth, TfMain::kClientHeight);
  setFixedSize(TfMain::kClientWidth, TfMain::kClientHeight + menuHeight);
  views_ = new ControlViews(session, session.fMain.controls(), *client_);
  guide_ = new GuideWindow(session, this);
  control_ = new ControlWindow(session, this);
  // A command of either window may change what the other shows.
  connect(views_, &ControlViews::commandRan, this, &MainWindow::render);
  connect(&guide_->views(), &ControlViews::commandRan, this, &MainWindow::render);
}

PlanWindow& MainWindow::plan() {
  if (!plan_) plan_ = new PlanWindow(session_, this);
  return *plan_;
}

void MainWindow::render() {
  views_->render();
  guide_->render();
  control_->render();
  if (plan_ && plan_->isVisible()) plan_->reload();
}

QWidget* MainWindow::focusTarget(const Widget& control) const {
  if (control.window.empty()) return views_->focusTarget(control);
  if (control.window == control_->objectName().toStdString()) return control_->views().focusTarget(control);
  return guide_->views().focusTarget(control);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  if (QScreen* display = screen()) {
    QRect client(QPoint(0, 0), size());
    client.moveCenter(display->availableGeometry().center());
    setGeometry(client);
  }
}

}  // namespace tessarel::qt
