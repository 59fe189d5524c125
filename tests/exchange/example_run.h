// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The guide's test example in a fresh working directory, computed through
// the window's commands as a user would run it.

#include <string>

#include "base/files.h"
#include "commands/session.h"
#include "commands/test_example.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"
#include "support/test_example_files.h"

namespace tessarel::test {

struct ExampleRun {
  TempWorkDir dir;
  RecordingUi ui;
  Session session{ui};
  MainCommands& w = session.fMain;

  ExampleRun() {
    pickTheTestExample(w);
  }
  void survey() { session.click(w.Button3); }
  void resect() { session.click(w.Button16); }
  void computeAll() {
    survey();
    resect();
    ui.take();
  }
};

}  // namespace tessarel::test
