// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/statement_file.h"

#include "base/widget.h"
#include "base/files.h"
#include "base/ui.h"
#include "base/working_files.h"

namespace tessarel::reports {

std::optional<std::string> statementFileOrRefuse(Ui& ui, std::string_view bare, std::string_view missing,
                                                 std::string_view howTo, Widget& ownButton) {
  std::string name = working::file(bare);
  if (files::isRegularFile(name)) return name;
  ui.message(std::string(missing));
  ui.message(std::string(howTo));
  ownButton.enabled = false;
  return std::nullopt;
}

}  // namespace tessarel::reports
