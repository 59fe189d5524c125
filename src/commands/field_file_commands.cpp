// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The field-measurement file normaliser: the picked file is copied to
// Tah_Leica405.dat, tidied into Tah_Leica405.bak, marked and word-reversed
// into Tah_Leica405_v.dat, laid out into Tah_Leica405.dat, and written back
// over the user's file once every line has been read without error.

#include "commands/main_commands.h"
#include "commands/normaliser_steps.h"

namespace tessarel {

void MainCommands::normaliseFieldFile() { runNormaliser(*this, normaliserRow(Normaliser::kFieldFile)); }

}  // namespace tessarel
