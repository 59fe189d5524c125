// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The resection section of the control report, made from the normalised
// task file and the catalog copy, each task solved again with the
// resection's own function: its triangle, weak-geometry warnings, the second
// solution of an ambiguous task, and the a-priori error of the station.

#include <string>

#include "reports/control_settings.h"

namespace tessarel {

// Reads `taskFile` (layout of Oluz_Leica405.dat) and `catalogFile` (ob.cat):
// FileError when one cannot be opened, ReadError for a token that is not a
// number. A task that cannot be solved ends the section with a line naming it.
ControlSection resectionChecks(const std::string& taskFile, const std::string& catalogFile,
                               const ControlSettings& settings);

}  // namespace tessarel
