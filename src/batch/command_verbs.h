// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Runner verbs of the commands that take arguments instead of reading the
// window (import, export, plan, ...). Each verb runs its command through
// Session::command, the same code the window's dialog runs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel {
class Session;
}

namespace tessarel::batch {

struct CommandVerb {
  std::string_view name;
  std::size_t minArguments;
  std::size_t maxArguments;
  std::string_view usage;  // e.g. "import-gsi PATH [STATION]"
  void (*run)(Session& session, const std::vector<std::string>& arguments);
};

// The verb of that name, or nullptr.
const CommandVerb* findCommandVerb(std::string_view name);

// Every verb, in the order of the table.
const std::vector<CommandVerb>& commandVerbs();

// The blank-separated arguments of a script line; a part in double quotes is
// one argument with its blanks ("+proj=tmerc +lon_0=39"). Nothing when a
// quote is not closed.
std::optional<std::vector<std::string>> splitArguments(std::string_view text);

}  // namespace tessarel::batch
