// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/stakeout_dialog.h"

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
#include "exchange/stakeout.h"
#include "qt/busy_cursor.h"
#include "qt/file_dialogs.h"
#include "qt/utf8.h"

namespace tessarel::qt {

StakeoutDialog::StakeoutDialog(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      format_(new QComboBox(this)),
      layer_(new QComboBox(this)),
      target_(new QLineEdit(this)) {
  setWindowTitle(fromUtf8(msg::kStakeoutCaption));
  format_->setObjectName("format");
  layer_->setObjectName("layer");
  target_->setObjectName("target");
  for (const exchange::StakeoutFormatRow& row : exchange::stakeoutFormats())
    format_->addItem(fromUtf8(row.title), fromUtf8(row.name));
  // The runner's layer names; empty: every point layer.
  layer_->addItem(fromUtf8(msg::kStakeoutDialogAllPoints), QString());
  const std::pair<std::string_view, const char*> layers[] = {{msg::kExportLayerControl, "control"},
                                                             {msg::kExportLayerStations, "stations"},
                                                             {msg::kExportLayerSurvey, "survey"}};
  for (const auto& [title, name] : layers) layer_->addItem(fromUtf8(title), QString(name));

  auto* browse = new QPushButton(fromUtf8(msg::kExportDialogBrowse), this);
  connect(browse, &QPushButton::clicked, this, &StakeoutDialog::browse);
  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(target_, 1);
  targetRow->addWidget(browse);

  auto* form = new QFormLayout;
  form->addRow(fromUtf8(msg::kExportDialogFormat), format_);
  form->addRow(fromUtf8(msg::kStakeoutDialogPoints), layer_);
  form->addRow(fromUtf8(msg::kExportDialogTarget), targetRow);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(fromUtf8(msg::kExportDialogWrite), QDialogButtonBox::AcceptRole)->setObjectName("write");
  buttons->addButton(fromUtf8(msg::kExportDialogCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &StakeoutDialog::run);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(520);
}

void StakeoutDialog::browse() {
  const exchange::StakeoutFormatRow* row =
      exchange::stakeoutFormat(format_->currentData().toString().toStdString());
  const QString filter = row ? fromUtf8(row->title) + " (*" + fromUtf8(row->extension) + ")" : QString();
  const QString name =
      chooseFileToSave(this, fromUtf8(msg::kStakeoutCaption), target_->text(), filter, Replacing::CommandAsks);
  if (!name.isEmpty()) target_->setText(name);
}

void StakeoutDialog::run() {
  const std::string format = format_->currentData().toString().toStdString();
  const std::string path = target_->text().toStdString();
  const std::string layer = layer_->currentData().toString().toStdString();
  {
    const BusyCursor busy;
    session_.command([&] { session_.fMain.exportStakeout(format, path, layer); });
  }
  accept();
}

}  // namespace tessarel::qt
