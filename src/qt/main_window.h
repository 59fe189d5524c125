// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The main window fMain: a fixed-size window with one widget per control of
// the model, in the model's order, inside its client area; a menu bar above
// the client area holds the commands with windows or dialogs of their own.
// It owns the guide window and the window "Контроль", created right after it
// and hidden until a command shows them, and the plan window, made when
// first shown.

#include <QWidget>

namespace tessarel {
class Session;
struct Widget;
}  // namespace tessarel

namespace tessarel::qt {

class ControlViews;
class ControlWindow;
class GuideWindow;
class PlanWindow;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(Session& session);

  GuideWindow& guide() const { return *guide_; }
  ControlWindow& control() const { return *control_; }
  // The plan window, made the first time it is asked for.
  PlanWindow& plan();
  Session& session() const { return session_; }

  // The area that holds the controls at their places (below the menu bar).
  QWidget& clientArea() const { return *client_; }

  // Renders the main window, the guide and the window "Контроль" from the
  // model, and the plan, when shown, from the working files.
  void render();

  // The widget that takes the keyboard focus for a control of any window.
  QWidget* focusTarget(const Widget& control) const;

 protected:
  // The close box ends the program at once: no command runs, nothing is
  // delivered or removed.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  QWidget* client_;
  ControlViews* views_;
  GuideWindow* guide_;
  ControlWindow* control_;
  PlanWindow* plan_ = nullptr;
  bool placed_ = false;
};

}  // namespace tessarel::qt
