// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/command_steps.h"

#include <algorithm>

#include "app/control.h"
#include "app/cp1251.h"

namespace tessarel {

void showListing(Control& pane, std::vector<std::string> listing) {
  for (std::string& line : listing)
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      line = cp1251::toUtf8(line);
  pane.setLines(std::move(listing));
}

}  // namespace tessarel
