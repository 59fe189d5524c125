// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/command_verbs.h"

#include "base/errors.h"
#include "base/messages.h"
#include "batch/exchange_verbs.h"
#include "batch/plan_verb.h"
#include "batch/verb_module.h"
#include "commands/relief_command.h"
#include "commands/relief_messages.h"
#include "commands/session.h"

namespace tessarel::batch {
namespace {

// export and import-points: their work is in the exchange module, loaded
// by the first of them a script runs.
const ExchangeVerbs& exchangeVerbs() { return *static_cast<const ExchangeVerbs*>(moduleEntry(kExchangeModule)); }
void runExport(Session& session, const std::vector<std::string>& arguments) {
  exchangeVerbs().runExport(session, arguments);
}
void importPoints(Session& session, const std::vector<std::string>& arguments) {
  exchangeVerbs().importPoints(session, arguments);
}

// import PATH [STATION]: a raw file of any known format; STATION names the
// measurements before any set-up.
void importRaw(Session& session, const std::vector<std::string>& arguments) {
  const std::string station = arguments.size() > 1 ? arguments[1] : std::string(msg::kGsiDefaultStation);
  session.fMain.importRaw(arguments[0], station);
}

// import-gsi PATH [STATION]: the import as the runner's scripts first knew it
// (the field file and the task file, and their log).
void importGsi(Session& session, const std::vector<std::string>& arguments) {
  const std::string station = arguments.size() > 1 ? arguments[1] : std::string(msg::kGsiDefaultStation);
  session.fMain.importGsi(arguments[0], station);
}

// relief INTERVAL [MAXSIDE] [--smooth]: the terrain model and contours of
// the run; --smooth cuts the contours' corners.
void runRelief(Session& session, const std::vector<std::string>& arguments) {
  ReliefRequest request;
  request.interval = arguments[0];
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (!rest.empty() && rest.back() == msg::relief::kSmoothFlag) {
    request.smooth = true;
    rest.pop_back();
  }
  if (rest.size() > 1) throw CommandError(std::string(msg::relief::kVerbUsage));
  if (!rest.empty()) request.maxSide = rest[0];
  session.fMain.computeRelief(request);
}

// One row a verb; the commands' own code does the work.
const std::vector<CommandVerb>& verbs() {
  static const std::vector<CommandVerb> table = {
      {"export", 2, 4, "export FORMAT PATH [CRS] [--3d] | export stakeout FORMAT PATH [LAYER]", runExport},
      {"import", 1, 2, "import PATH [STATION]", importRaw},
      {"import-gsi", 1, 2, "import-gsi PATH [STATION]", importGsi},
      {"import-points", 1, 3, "import-points PATH [--order NEZ|ENZ]", importPoints},
      {"plan", 1, 8, "plan PATH [SCALE [PAPER]]", runPlanVerb},
      {"relief", 1, 3, "relief INTERVAL [MAXSIDE] [--smooth]", runRelief},
  };
  return table;
}

}  // namespace

const CommandVerb* findCommandVerb(std::string_view name) {
  for (const CommandVerb& verb : verbs())
    if (verb.name == name) return &verb;
  return nullptr;
}

const std::vector<CommandVerb>& commandVerbs() { return verbs(); }

std::optional<std::vector<std::string>> splitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    std::string argument;
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      argument = text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      const std::size_t end = text.find_first_of(" \t", i);
      argument = text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
      i = end == std::string_view::npos ? text.size() : end;
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace tessarel::batch
