// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The dialog of "Импорт координат…": the file of coordinates and, for a
// CSV, the order of its coordinate columns (north first or east first). It
// only asks; the catalog is written by the core's command, run through the
// session as the runner's `import-points` runs it.

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class PointsInDialog : public QDialog {
  Q_OBJECT

 public:
  PointsInDialog(Session& session, QWidget* parent = nullptr);

 private:
  void browse();
  void run();

  Session& session_;
  QLineEdit* source_;
  QComboBox* order_;
};

}  // namespace tessarel::qt
