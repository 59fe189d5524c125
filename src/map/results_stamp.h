// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A stamp of the working files that readResults() reads (existence, size and
// time of last change of each): equal stamps mean the results read the same,
// so a window that follows every command reads them again only when a
// command changed them.

#include <string>

namespace tessarel::map {

std::string resultsStamp();

}  // namespace tessarel::map
