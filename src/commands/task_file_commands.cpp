// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The task-file normaliser: the picked file is copied to Oluz_Leica405.dat,
// its blank lines collapsed into Oluz_Leica405.bak, its lines trimmed into
// Oluz_Leica405_v.dat, laid out into Oluz_Leica405.dat, and written back over
// the user's file once every task has been read without error.

#include "commands/main_commands.h"
#include "commands/normaliser_steps.h"

namespace tessarel {

void MainCommands::normaliseTaskFile() { runNormaliser(*this, normaliserRow(Normaliser::kTaskFile)); }

}  // namespace tessarel
