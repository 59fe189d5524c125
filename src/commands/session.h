// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One run of the program: the two windows and the command dispatch. The
// front ends turn a user's click or edit into click() or type(); every
// command runs to its end inside that call, and an error that ends a command
// is shown here, in one place, as a message box. The program then goes on.

#include <functional>
#include <string>
#include <string_view>

#include "commands/tf_control.h"
#include "commands/main_commands.h"
#include "commands/tf_guide.h"

namespace tessarel {

class Ui;

class Session {
 public:
  explicit Session(Ui& ui, char localeDecimalSeparator = ',');

  TfGuide fGuide;  // the model of the guide window (created hidden)
  // The model of the window "Контроль" (created hidden).
  TfControl fControl;
  MainCommands fMain;

  // A control by its qualified name: "Memo1" for the main window,
  // "fGuide.Memo1" for the guide window, "fControl.Edit1" for the window
  // "Контроль"; nullptr when there is none.
  Widget* find(std::string_view qualifiedName);

  enum class Outcome {
    Ran,        // the handler ran (it may have ended with an error, shown)
    Disabled,   // the control is disabled: nothing ran
    NoHandler,  // the control has no command for this event
  };

  // A user's click on a control.
  Outcome click(Widget& control);
  // A user's edit of a field: the text as typing leaves it, then the field's
  // change handler, if it has one.
  Outcome type(Widget& control, std::string text);

  // A command that takes its arguments from a dialog of the front end or from
  // a runner verb (import, export, plan): it runs like a click, and an error
  // that ends it is shown the same way.
  void command(const std::function<void()>& body);

 private:
  Ui& ui_;
};

// The decimal separator of the locale the environment names (LC_ALL,
// LC_NUMERIC, LANG), '.' when none is set or it cannot be loaded.
char environmentDecimalSeparator();

}  // namespace tessarel
