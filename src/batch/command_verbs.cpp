#include "batch/command_verbs.h"


#include "app/session.h"

namespace tessarel::batch {
namespace {

// One row a verb; the commands' own code does the work.
const std::vector<CommandVerb>& verbs() {
  static const std::vector<CommandVerb> table = {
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
