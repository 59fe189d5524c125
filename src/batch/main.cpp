// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// tessarel-batch [SCRIPT]: runs a script of user actions headless, in the
// current directory, and prints what the program shows. No argument or "-"
// reads the script from standard input. --help and --version are its only
// options.
//
// Status: 0 when the script ran to its end or the program ended, 2 for a
// script it cannot run, 3 when another run works in the same directory (the
// runner then touches nothing).

#include <fstream>
#include <iostream>

#include "commands/session.h"
#include "base/working_lock.h"
#include "batch/options.h"
#include "batch/script_runner.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc == 2)
    if (const auto status = tessarel::batch::handleOption(argv[1], std::cout, std::cerr)) return *status;
  if (argc > 2) {
    tessarel::batch::printUsage(std::cerr);
    return 2;
  }
  const tessarel::WorkingDirectoryLock lock;
  if (lock.heldByAnotherRun()) {
    std::cout << "message: " << lock.refusal() << '\n';
    return 3;
  }
  const char decimal = tessarel::environmentDecimalSeparator();
  const std::string name = argc == 2 ? argv[1] : "-";
  if (name == "-") return tessarel::batch::runScript(std::cin, "stdin", std::cout, std::cerr, decimal);
  std::ifstream script(name, std::ios::binary);
  if (!script) {
    std::cerr << "tessarel-batch: cannot open script \"" << name << "\"\n";
    return 2;
  }
  return tessarel::batch::runScript(script, name, std::cout, std::cerr, decimal);
}
