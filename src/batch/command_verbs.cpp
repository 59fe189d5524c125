// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/command_verbs.h"

#include "base/errors.h"
#include "base/messages.h"
#include "commands/session.h"
#include "batch/plan_verb.h"
#include "exchange/export_request.h"

namespace tessarel::batch {
namespace {

// export FORMAT PATH [CRS]: every layer.
void runExport(Session& session, const std::vector<std::string>& arguments) {
  exchange::ExportRequest request;
  const auto format = exchange::formatFromName(arguments[0]);
  if (!format) throw CommandError(msg::exportUnknownFormat(arguments[0]));
  request.format = *format;
  request.path = arguments[1];
  if (arguments.size() > 2) request.crs = arguments[2];
  session.fMain.exportResults(request);
}

// import-gsi PATH [STATION]: the name of the measurements before any set-up.
void importGsi(Session& session, const std::vector<std::string>& arguments) {
  const std::string station = arguments.size() > 1 ? arguments[1] : std::string(msg::kGsiDefaultStation);
  session.fMain.importRaw(arguments[0], station);
}

// One row a verb; the commands' own code does the work.
const std::vector<CommandVerb>& verbs() {
  static const std::vector<CommandVerb> table = {
      {"export", 2, 3, "export FORMAT PATH [CRS]", runExport},
      {"import-gsi", 1, 2, "import-gsi PATH [STATION]", importGsi},
      {"plan", 1, 4, "plan PATH [SCALE [PAPER]]", runPlanVerb},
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
