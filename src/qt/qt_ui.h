// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the commands need from the user interface, with real dialogs. It owns
// nothing: it knows the main window (and through it the guide window) once
// they are made.

#include "base/ui.h"

class QWidget;

namespace tessarel::qt {

class MainWindow;
class ControlWindow;

class QtUi : public Ui {
 public:
  void attach(MainWindow* mainWindow) { main_ = mainWindow; }
  // The window "Контроль", once it is made.
  void attachControl(ControlWindow* controlWindow) { control_ = controlWindow; }

  void message(const std::string& text) override;
  void report(const std::string& caption, const std::vector<std::string>& lines) override;
  bool question(const std::string& caption, const std::string& text) override;
  void focus(const Widget& control) override;
  void showGuide() override;
  void hideGuide() override;
  void showControl() override;
  void hideControl() override;
  void quit() override;

 private:
  // The window a dialog belongs to: the active one of ours, else the main one.
  QWidget* dialogParent() const;
  // Lets the windows show what the command has done so far before a dialog
  // waits for the user.
  void renderBeforeDialog() const;

  MainWindow* main_ = nullptr;
  ControlWindow* control_ = nullptr;
};

}  // namespace tessarel::qt
