// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The comparison with the instrument at the end of a survey run: when
// PluzLeicaInstr.txt (the coordinates the instrument computed, written by
// the raw import) stands beside the picked field file, every computed point
// it names is compared with it (reports/instrument_check.h); the list goes
// to the working file Pribor_Leica405.lst (delivered as
// PluzLeicaInstrCheck.txt) and the survey's pane ends with the counts and
// the points over the tolerance. Without that file nothing happens, and the
// list of an earlier run is removed.

namespace tessarel {

class MainCommands;

// FileError or ReadError, naming the file, when PluzLeicaInstr.txt cannot
// be read or the list cannot be written.
void checkSurveyAgainstInstrument(MainCommands& w);

}  // namespace tessarel
