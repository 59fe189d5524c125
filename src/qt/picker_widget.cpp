// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/picker_widget.h"

#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "qt/file_dialogs.h"

namespace tessarel::qt {

PickerWidget::PickerWidget(Mode mode, QWidget* parent)
    : QWidget(parent), mode_(mode), edit_(new QLineEdit(this)), browse_(new QToolButton(this)) {
  browse_->setIcon(
      style()->standardIcon(mode == Mode::File ? QStyle::SP_DialogOpenButton : QStyle::SP_DirOpenIcon));
  browse_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(edit_);
  connect(edit_, &QLineEdit::textEdited, this, &PickerWidget::edited);
  connect(browse_, &QToolButton::clicked, this, &PickerWidget::browse);
}

void PickerWidget::browse() {
  const QString name = mode_ == Mode::File ? chooseFileToOpen(this, QString()) : chooseFolder(this, QString());
  if (!name.isEmpty()) emit picked(name);
}

void PickerWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int side = height();
  edit_->setGeometry(0, 0, width() - side, side);
  browse_->setGeometry(width() - side, 0, side, side);
}

}  // namespace tessarel::qt
