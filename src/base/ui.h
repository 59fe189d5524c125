// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the commands need from the user interface beyond the window model.
// The Qt front end implements it with real dialogs; tessarel-batch and the
// tests implement it with a scripted, recording substitute.

#include <string>
#include <vector>

namespace tessarel {

struct Widget;

class Ui {
 public:
  virtual ~Ui() = default;

  // Modal information message with one OK button; returns when it is closed.
  virtual void message(const std::string& text) = 0;
  // The report of a command that did a job of several steps (an import, an
  // export): a caption and its lines, shown together in one modal window.
  virtual void report(const std::string& caption, const std::vector<std::string>& lines) = 0;
  // Modal question with Yes and No under the given window caption; true for Yes.
  virtual bool question(const std::string& caption, const std::string& text) = 0;
  // Moves the keyboard focus to a control.
  virtual void focus(const Widget& control) = 0;
  // Shows the guide window without blocking the main window and brings it to the front.
  virtual void showGuide() = 0;
  // Hides the guide window.
  virtual void hideGuide() = 0;
  // Shows the window "Контроль" without blocking the main window and brings it to the front.
  virtual void showControl() = 0;
  // Hides the window "Контроль".
  virtual void hideControl() = 0;
  // Ends the program at once with exit code 0. The command that calls it
  // returns right after; nothing else runs.
  virtual void quit() = 0;
};

}  // namespace tessarel
