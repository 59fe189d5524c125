// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The window "План": the plan of what the working files hold now, redrawn
// from them when the window is shown and after every command of the main
// window. A row of buttons (fit all, print, save the view, the sheets at a
// scale and paper shown on request), the canvas, and a
// line that tells what a click on a mark found.

#include <QWidget>
#include <memory>
#include <string>

class QLabel;

namespace tessarel {
class Session;
}
namespace tessarel::map {
struct Relief;
}

namespace tessarel::qt {

class PlanCanvas;

class PlanWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PlanWindow(Session& session, QWidget* mainWindow = nullptr);

  PlanCanvas& canvas() const { return *canvas_; }
  // The line under the plan: what the last click found.
  QString clickReport() const;

  // Reads the working files again, when a command changed them since the
  // last reading, and shows what they hold; the view stays unless the
  // plan's extent changed.
  void reload();
  // Shows the window, read afresh, in front.
  void showInFront();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void saveView();

  Session& session_;
  PlanCanvas* canvas_;
  QLabel* report_;
  std::string stamp_;  // of the working files last read
  std::shared_ptr<const map::Relief> relief_;  // the relief last drawn
};

}  // namespace tessarel::qt
