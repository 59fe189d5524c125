// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/command_steps.h"

#include "app/control.h"

namespace tessarel {

void showListing(Control& pane, const std::string& listingFile) {
  pane.setLines(LineBlock::ofFile(listingFile, true));
}

}  // namespace tessarel
