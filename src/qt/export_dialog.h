// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The dialog of "Экспорт результатов…": a format, a target file, the
// optional coordinate reference system, the layers and whether the line
// work keeps the points' heights (3-D polylines). It only asks; the
// export is the core's command, run through the session.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  ExportDialog(Session& session, QWidget* parent = nullptr);

 private:
  void browse();
  void run();

  Session& session_;
  QComboBox* format_;
  QLineEdit* target_;
  QLineEdit* crs_;
  QCheckBox* control_;
  QCheckBox* stations_;
  QCheckBox* survey_;
  QCheckBox* sightlines_;
  QCheckBox* resection_;
  QCheckBox* lineWork_;
  QCheckBox* lineWork3d_;  // the runner's --3d
};

}  // namespace tessarel::qt
