// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A run of the program in a fresh working directory, for tests that press
// the buttons of the main window.

#include <gtest/gtest.h>

#include "commands/session.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel::test {

class CommandTest : public ::testing::Test {
 protected:
  // Enables the button, as the command before it in the road leaves it, and
  // clicks it. Call it inside ASSERT_NO_FATAL_FAILURE: a command that does not
  // run ends the test.
  void press(Widget& button) {
    button.enabled = true;
    ASSERT_EQ(session.click(button), Session::Outcome::Ran);
  }

  TempWorkDir dir;
  RecordingUi ui;
  Session session{ui};
  MainCommands& main = session.fMain;
};

}  // namespace tessarel::test
