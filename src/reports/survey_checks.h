// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The survey section of the control report, made from the working files the
// survey computed from: the normalised field file and the catalog copy. Each
// station and row is computed again with the survey's own functions, points
// computed before are found as the survey finds them (KnownPoints: catalog
// first, then the placeholder, then the computed points, first one of a name
// wins, as their list records them).

#include <string>

#include "reports/control_settings.h"

namespace tessarel {

// Reads `fieldFile` (layout of Tah_Leica405.dat) and `catalogFile` (ob.cat):
// FileError when one cannot be opened, ReadError for a token that is not a
// number. A point found nowhere ends the section with a line naming it.
ControlSection surveyChecks(const std::string& fieldFile, const std::string& catalogFile,
                            const ControlSettings& settings);

}  // namespace tessarel
