// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The module kExchangeModule: the runner's verbs over the exchange layer.

#include "batch/exchange_verbs.h"

#include "base/errors.h"
#include "base/messages.h"
#include "commands/session.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_formats.h"
#include "exchange/export_request.h"

namespace tessarel::batch {
namespace {

// export FORMAT PATH [CRS] [--3d]: every layer; --3d writes the line work
// with the points' heights. export stakeout FORMAT PATH [LAYER]: the points
// as a stake-out file.
void runExport(Session& session, const std::vector<std::string>& given) {
  if (given[0] == "stakeout") {
    if (given.size() < 3) throw CommandError(std::string(msg::kStakeoutUsage));
    session.fMain.exportStakeout(given[1], given[2], given.size() > 3 ? given[3] : std::string());
    return;
  }
  std::vector<std::string> arguments = given;
  exchange::ExportRequest request;
  if (arguments.size() > 2 && arguments.back() == "--3d") {
    request.lineWork3d = true;
    arguments.pop_back();
  }
  if (arguments.size() > 3) throw CommandError(std::string(msg::kExportUsage));
  const auto format = exchange::formatFromName(arguments[0]);
  if (!format) throw CommandError(msg::exportUnknownFormat(arguments[0], exchange::formatNameList()));
  request.format = *format;
  request.path = arguments[1];
  if (arguments.size() > 2) request.crs = arguments[2];
  session.fMain.exportResults(request);
}

// import-points PATH [--order NEZ|ENZ]: coordinates into a catalog beside
// the file; NEZ (north first) unless told.
void importPoints(Session& session, const std::vector<std::string>& arguments) {
  bool eastFirst = false;
  if (arguments.size() > 1) {
    if (arguments[1] != "--order" || arguments.size() != 3) throw CommandError(std::string(msg::kPointsInUsage));
    if (arguments[2] != "NEZ" && arguments[2] != "ENZ")
      throw CommandError(msg::pointsInUnknownOrder(arguments[2]));
    eastFirst = arguments[2] == "ENZ";
  }
  session.fMain.importPoints(arguments[0], eastFirst);
}

constexpr ExchangeVerbs kVerbs{runExport, importPoints};

}  // namespace
}  // namespace tessarel::batch

extern "C" const void* tessarel_module_entry() { return &tessarel::batch::kVerbs; }
