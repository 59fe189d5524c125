// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/options.h"

#include <string>

#include "base/version.h"
#include "batch/command_verbs.h"

namespace tessarel::batch {

void printUsage(std::ostream& out) {
  out << "usage: tessarel-batch [SCRIPT]\n"
         "       tessarel-batch --help | --version\n";
}

void printHelp(std::ostream& out) {
  printUsage(out);
  out << "\n"
         "Runs a script of user actions headless in the current directory, the\n"
         "program's working directory, and prints what the program shows. No SCRIPT\n"
         "or \"-\" reads the script from standard input. One step a line:\n"
         "\n"
         "  set NAME TEXT    type TEXT into a field or picker (its change handler runs)\n"
         "  click NAME       click a button\n"
         "  answer yes|no    the answer to the next question (none queued: no)\n"
         "  print NAME       the lines of a pane, or the text of a field\n"
         "  state NAME       NAME enabled|disabled visible|hidden X Y W H\n"
         "  echo TEXT        print TEXT\n"
         "  close            the window's close box: the program ends at once\n"
         "  # ...            a comment\n";
  for (const CommandVerb& verb : commandVerbs()) out << "  " << verb.usage << '\n';
  out << "\n"
         "Controls are named as in the window (FileNameEdit1, Button3, Memo3); those\n"
         "of the guide window as fGuide.NAME. Printed lines:\n"
         "\n"
         "  message: TEXT                       a message the program shows\n"
         "  question [CAPTION]: TEXT -> yes|no  a question and the answer given\n"
         "  focus: NAME                         the focus moves to a control\n"
         "  disabled: NAME                      a set or click on a disabled control\n"
         "  exit 0                              the program ends\n"
         "\n"
         "Exit status: 0 when the script has run; 2 for a wrong option, a script\n"
         "that cannot be opened, or a wrong line (an unknown verb or control, a verb\n"
         "with wrong arguments), reported on standard error as SCRIPT:LINE: TEXT.\n";
}

std::optional<int> handleOption(std::string_view argument, std::ostream& out, std::ostream& err) {
  if (argument == "--help") {
    printHelp(out);
    return 0;
  }
  if (argument == "--version") {
    out << "tessarel-batch " << kVersion << '\n';
    return 0;
  }
  if (argument.size() > 1 && argument.front() == '-') {
    err << "tessarel-batch: unknown option \"" << argument << "\"\n";
    printUsage(err);
    return 2;
  }
  return std::nullopt;
}

}  // namespace tessarel::batch
