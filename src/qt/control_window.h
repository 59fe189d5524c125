// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The window "Контроль" fControl: a fixed-size dialog over the controls of
// TfControl (the tolerance and accuracy fields, the report pane, its
// buttons). It is not modal; it shows when the model says it is shown,
// centred over its parent, and its close box only hides it.

#include <QDialog>

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class ControlViews;

class ControlWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ControlWindow(Session& session, QWidget* parent = nullptr);

  ControlViews& views() const { return *views_; }

  // Renders the window's controls and shows or hides it as the model says.
  void render();

  // Shows the window, centred over its parent, and brings it to the front.
  void showInFront();

  // The close box (and Escape): hide the window.
  void reject() override;

 private:
  Session& session_;
  ControlViews* views_;
};

}  // namespace tessarel::qt
