// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/plan_particulars.h"

#include <ctime>

#include "commands/main_commands.h"

namespace tessarel {

map::Particulars planParticularsOf(const MainCommands& window) {
  map::Particulars p{window.Edit6.text,
                window.Edit7.text,
                window.Edit8.text,
                window.Edit9.text,
                window.Edit12.text,
                window.Edit13.text,
                {}};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%d.%m.%Y", &local);
  p.date = date;
  return p;
}

}  // namespace tessarel
