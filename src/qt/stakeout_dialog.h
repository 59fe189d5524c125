// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The dialog of "Вынос в натуру…": the instrument's format (the stake-out
// table's rows), the points (every point layer, or one of them) and the
// file. It only asks; the stake-out file is the core's command, run through
// the session as the runner's `export stakeout` runs it.

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class StakeoutDialog : public QDialog {
  Q_OBJECT

 public:
  StakeoutDialog(Session& session, QWidget* parent = nullptr);

 private:
  void browse();
  void run();

  Session& session_;
  QComboBox* format_;
  QComboBox* layer_;
  QLineEdit* target_;
};

}  // namespace tessarel::qt
