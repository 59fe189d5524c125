// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/plan_particulars.h"

#include <ctime>
#include <string_view>

#include "commands/main_commands.h"

namespace tessarel {

map::Particulars planParticularsOf(const MainCommands& window) {
  map::Particulars p;
  p.object = window.Edit6.text;
  p.location = window.Edit7.text;
  p.customer = window.Edit8.text;
  p.contractor = window.Edit9.text;
  p.computedBy = window.Edit12.text;
  p.checkedBy = window.Edit13.text;
  p.contract = window.Edit10.text;
  // The instrument's label carries its make before the serial number field.
  std::string_view make = window.Label16.caption;
  constexpr std::string_view kInstrumentCaption = "Прибор:";
  if (make.substr(0, kInstrumentCaption.size()) == kInstrumentCaption) make.remove_prefix(kInstrumentCaption.size());
  while (!make.empty() && make.front() == ' ') make.remove_prefix(1);
  p.instrument = std::string(make) + " " + window.Edit11.text;
  p.coordinateSystem = window.planCoordinateSystem;
  p.heightSystem = window.planHeightSystem;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%d.%m.%Y", &local);
  p.date = date;
  return p;
}

}  // namespace tessarel
