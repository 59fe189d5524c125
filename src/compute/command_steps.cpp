// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/command_steps.h"

#include "base/widget.h"

namespace tessarel {

void showListing(Widget& pane, const std::string& listingFile) {
  pane.setLines(LineBlock::ofFile(listingFile, true));
}

}  // namespace tessarel
