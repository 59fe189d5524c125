// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "commands/session.h"
#include "exchange/export_formats.h"
#include "qt/busy_cursor.h"
#include "qt/file_dialogs.h"
#include "qt/utf8.h"

namespace tessarel::qt {
namespace {

using exchange::ExportFormat;

}  // namespace

ExportDialog::ExportDialog(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      format_(new QComboBox(this)),
      target_(new QLineEdit(this)),
      crs_(new QLineEdit(this)),
      control_(new QCheckBox(fromUtf8(msg::kExportLayerControl), this)),
      stations_(new QCheckBox(fromUtf8(msg::kExportLayerStations), this)),
      survey_(new QCheckBox(fromUtf8(msg::kExportLayerSurvey), this)),
      sightlines_(new QCheckBox(fromUtf8(msg::kExportLayerSightlines), this)),
      resection_(new QCheckBox(fromUtf8(msg::kExportLayerResection), this)),
      lineWork_(new QCheckBox(fromUtf8(msg::kExportLayerLineWork), this)),
      lineWork3d_(new QCheckBox(fromUtf8(msg::kExportDialogLineWork3d), this)) {
  setWindowTitle(fromUtf8(msg::kExportCaption));
  format_->setObjectName("format");
  target_->setObjectName("target");
  crs_->setObjectName("crs");
  control_->setObjectName("control");
  stations_->setObjectName("stations");
  survey_->setObjectName("survey");
  sightlines_->setObjectName("sightlines");
  resection_->setObjectName("resection");
  lineWork_->setObjectName("lineWork");
  lineWork3d_->setObjectName("lineWork3d");
  for (const exchange::ExportFormatRow& row : exchange::exportFormats())
    format_->addItem(fromUtf8(row.title), static_cast<int>(row.format));
  crs_->setPlaceholderText(fromUtf8(msg::kExportDialogCrsHint));

  auto* browse = new QPushButton(fromUtf8(msg::kExportDialogBrowse), this);
  connect(browse, &QPushButton::clicked, this, &ExportDialog::browse);
  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(target_, 1);
  targetRow->addWidget(browse);

  auto* layers = new QVBoxLayout;
  for (QCheckBox* box : {control_, stations_, survey_, sightlines_, resection_, lineWork_}) {
    box->setChecked(true);
    layers->addWidget(box);
  }
  // Plane polylines unless asked, as the runner writes them without --3d.
  layers->addWidget(lineWork3d_);
  connect(lineWork_, &QCheckBox::toggled, lineWork3d_, &QCheckBox::setEnabled);

  auto* form = new QFormLayout;
  form->addRow(fromUtf8(msg::kExportDialogFormat), format_);
  form->addRow(fromUtf8(msg::kExportDialogTarget), targetRow);
  form->addRow(fromUtf8(msg::kExportDialogCrs), crs_);
  form->addRow(fromUtf8(msg::kExportDialogLayers), layers);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(fromUtf8(msg::kExportDialogWrite), QDialogButtonBox::AcceptRole)->setObjectName("write");
  buttons->addButton(fromUtf8(msg::kExportDialogCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::run);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(560);
}

void ExportDialog::browse() {
  const QString name =
      chooseFileToSave(this, fromUtf8(msg::kExportCaption), target_->text(), QString(), Replacing::CommandAsks);
  if (!name.isEmpty()) target_->setText(name);
}

void ExportDialog::run() {
  exchange::ExportRequest request;
  request.format = static_cast<ExportFormat>(format_->currentData().toInt());
  request.path = target_->text().toStdString();
  request.crs = crs_->text().toStdString();
  request.layers.control = control_->isChecked();
  request.layers.stations = stations_->isChecked();
  request.layers.survey = survey_->isChecked();
  request.layers.sightlines = sightlines_->isChecked();
  request.layers.resection = resection_->isChecked();
  request.layers.lineWork = lineWork_->isChecked();
  request.lineWork3d = lineWork3d_->isChecked();
  {
    const BusyCursor busy;
    session_.command([&] { session_.fMain.exportResults(request); });
  }
  accept();
}

}  // namespace tessarel::qt
