// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The guide window fGuide: a fixed-size dialog over the guide's controls. It
// is not modal; it shows when the model says it is shown, centred over the
// main window, and its close box only hides it.

#include <QDialog>

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class ControlViews;

class GuideWindow : public QDialog {
  Q_OBJECT

 public:
  explicit GuideWindow(Session& session, QWidget* mainWindow = nullptr);

  ControlViews& views() const { return *views_; }

  // Renders the guide's controls and shows or hides the window as the model
  // says.
  void render();

  // Shows the window, centred over the main window, and brings it to the front.
  void showInFront();

  // The close box (and Escape): hide the window, its panes keep their places.
  void reject() override;

 private:
  Session& session_;
  ControlViews* views_;
};

}  // namespace tessarel::qt
