// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/points_in_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "commands/session.h"
#include "exchange/exchange_messages.h"
#include "qt/busy_cursor.h"
#include "qt/file_dialogs.h"
#include "qt/utf8.h"

namespace tessarel::qt {

PointsInDialog::PointsInDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), source_(new QLineEdit(this)), order_(new QComboBox(this)) {
  setWindowTitle(fromUtf8(msg::kPointsInCaption));
  source_->setObjectName("source");
  order_->setObjectName("order");
  // The data is whether the easting comes first, as the command takes it.
  order_->addItem(fromUtf8(msg::kPointsInDialogNez), false);
  order_->addItem(fromUtf8(msg::kPointsInDialogEnz), true);

  auto* browse = new QPushButton(fromUtf8(msg::kExportDialogBrowse), this);
  connect(browse, &QPushButton::clicked, this, &PointsInDialog::browse);
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(source_, 1);
  sourceRow->addWidget(browse);

  auto* form = new QFormLayout;
  form->addRow(fromUtf8(msg::kExportDialogTarget), sourceRow);
  form->addRow(fromUtf8(msg::kPointsInDialogOrder), order_);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(fromUtf8(msg::kPointsInDialogRead), QDialogButtonBox::AcceptRole)->setObjectName("read");
  buttons->addButton(fromUtf8(msg::kExportDialogCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &PointsInDialog::run);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(520);
}

void PointsInDialog::browse() {
  const QString name = chooseFileToOpen(this, fromUtf8(msg::kPointsInCaption));
  if (!name.isEmpty()) source_->setText(name);
}

void PointsInDialog::run() {
  const std::string path = source_->text().toStdString();
  const bool eastFirst = order_->currentData().toBool();
  {
    const BusyCursor busy;
    session_.command([&] { session_.fMain.importPoints(path, eastFirst); });
  }
  accept();
}

}  // namespace tessarel::qt
