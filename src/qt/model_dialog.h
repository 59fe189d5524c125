// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A second window of the window model (the guide, the control report): a
// fixed-size dialog over its window's controls. It is not modal; it shows
// when the model says it is shown, centred over its parent (the main
// window) or the screen, and its close box only hides it.

#include <QDialog>
#include <QSize>
#include <string>
#include <vector>

namespace tessarel {
class Session;
struct Widget;
}  // namespace tessarel

namespace tessarel::qt {

class ControlViews;

class ModelDialog : public QDialog {
  Q_OBJECT

 public:
  // What tells the two windows apart.
  struct Window {
    const char* name;  // "fGuide"
    std::string caption;
    QSize clientSize;
    std::vector<Widget*> controls;
    bool& shown;  // the model's flag
    // Whether it renders itself after its own commands, or leaves that to
    // the main window over it.
    bool rendersItself;
    // Whether its controls are brought up to date before it shows.
    bool rendersBeforeShowing;
  };
  ModelDialog(Session& session, Window window, QWidget* parent);

  ControlViews& views() const { return *views_; }

  // Renders the window's controls and shows or hides it as the model says.
  void render();

  // Shows the window, centred over its parent, and brings it to the front.
  void showInFront();

  // The close box (and Escape): hide the window; its controls keep their
  // places.
  void reject() override;

 private:
  bool& shown_;
  bool rendersBeforeShowing_;
  ControlViews* views_;
};

}  // namespace tessarel::qt
