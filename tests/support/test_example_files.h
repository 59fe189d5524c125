// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The guide's test example as a user gives it: its three files written into
// the working directory and named in the main window's pickers.

#include "base/files.h"
#include "commands/main_commands.h"
#include "commands/test_example.h"

namespace tessarel::test {

inline void pickTheTestExample(MainCommands& main) {
  files::saveLines("ObCat.txt", guide::testCatalog());
  files::saveLines("PluzLeicaDat.txt", guide::testFieldFile());
  files::saveLines("OluzLeicaDat.txt", guide::testTaskFile());
  main.FileNameEdit1.text = "ObCat.txt";
  main.FileNameEdit2.text = "PluzLeicaDat.txt";
  main.FileNameEdit3.text = "OluzLeicaDat.txt";
}

}  // namespace tessarel::test
