// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// tessarel-batch: runs a script of user actions against the program's core
// and prints everything the program shows.
//
//   set NAME TEXT   type TEXT into a field or picker (fires its change handler)
//   click NAME      click a control
//   answer yes|no   queue the answer to the next question (none queued: no)
//   print NAME      the lines of a pane, or the text of a field, each + LF
//   state NAME      NAME enabled|disabled visible|hidden X Y W H
//   close           the main window's close box: the program ends at once
//   echo TEXT       print TEXT (for readable transcripts)
//   # ...           a comment line
// Controls of the guide window are written fGuide.NAME.

#include <istream>
#include <ostream>
#include <string>

namespace tessarel::batch {

// Runs the script; returns the exit status: 0 when the script ran to its end
// or the program ended, 2 for a bad script line (reported on `err`).
int runScript(std::istream& script, const std::string& scriptName, std::ostream& out, std::ostream& err,
              char localeDecimalSeparator);

}  // namespace tessarel::batch
