// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The command-line options of tessarel-batch: --help and --version. Every
// other argument is the script to run.

#include <optional>
#include <ostream>
#include <string_view>

namespace tessarel::batch {

// The two usage lines.
void printUsage(std::ostream& out);

// The usage, the script's verbs (those of the commands with arguments
// included), the lines the runner prints and its exit status.
void printHelp(std::ostream& out);

// The status to end with when `argument` is an option: --help and --version
// print to `out` and give 0; any other argument starting with "-", except "-"
// itself (standard input), prints the usage to `err` and gives 2. Nothing
// when `argument` names a script.
std::optional<int> handleOption(std::string_view argument, std::ostream& out, std::ostream& err);

}  // namespace tessarel::batch
