// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The particulars of the plan sheet's title block, taken from the main
// window's fields.

#include "map/plan_sheet.h"

namespace tessarel {
class MainCommands;
}

namespace tessarel {

// The particulars the main window's fields hold now (object, location,
// customer, contractor, computed by, checked by), dated today (DD.MM.YYYY,
// local time).
map::Particulars planParticularsOf(const MainCommands& window);

}  // namespace tessarel
