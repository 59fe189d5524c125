// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/qt_ui.h"

#include <QApplication>
#include <QMessageBox>

#include "base/widget.h"
#include "base/version.h"
#include "qt/busy_cursor.h"
#include "qt/control_window.h"
#include "qt/guide_window.h"
#include "qt/main_window.h"
#include "qt/utf8.h"

namespace tessarel::qt {

QWidget* QtUi::dialogParent() const {
  if (!main_) return nullptr;
  QWidget* active = QApplication::activeWindow();
  if (active == &main_->guide()) return active;
  if (control_ && active == control_) return active;
  return main_;
}

void QtUi::renderBeforeDialog() const {
  if (main_) main_->render();
}

void QtUi::message(const std::string& text) {
  renderBeforeDialog();
  const DialogCursor arrow;
  QMessageBox::information(dialogParent(), fromUtf8(kProgramName), fromUtf8(text), QMessageBox::Ok);
}

void QtUi::report(const std::string& caption, const std::vector<std::string>& lines) {
  renderBeforeDialog();
  const DialogCursor arrow;
  QString text;
  for (const std::string& line : lines) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += fromUtf8(line);
  }
  QMessageBox::information(dialogParent(), fromUtf8(caption), text, QMessageBox::Ok);
}

bool QtUi::question(const std::string& caption, const std::string& text) {
  renderBeforeDialog();
  const DialogCursor arrow;
  return QMessageBox::question(dialogParent(), fromUtf8(caption), fromUtf8(text),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtUi::focus(const Widget& control) {
  if (!main_) return;
  if (QWidget* target = main_->focusTarget(control)) target->setFocus(Qt::OtherFocusReason);
}

void QtUi::showGuide() {
  if (main_) main_->guide().showInFront();
}

void QtUi::hideGuide() {
  if (main_) main_->guide().hide();
}

void QtUi::showControl() {
  if (control_) control_->showInFront();
}

void QtUi::hideControl() {
  if (control_) control_->hide();
}

void QtUi::quit() { QCoreApplication::exit(0); }

}  // namespace tessarel::qt
