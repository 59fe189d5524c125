// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The line work at the end of a survey run: when the codes file
// PluzLeicaCodes.txt stands beside the picked field file, the lines its codes
// draw are built from the computed points (Taheo and the catalog), written
// to the working list Linii_Leica405.lst (delivered as PluzLeicaLines.txt),
// and the survey's pane ends with their number and the notes. Without a
// codes file nothing happens: the survey's outputs are as they always were.
//
// The code table is KodyTab.txt beside the picked catalog; when there is
// none, the default table is copied there (so the user can edit it) and
// used. A folder that cannot take the copy leaves the default in use, with
// a note.

#include <optional>
#include <string>
#include <string_view>

#include "map/linework/code_table.h"
#include "map/linework/codes_file.h"
#include "map/linework/line_work.h"
#include "map/results.h"

namespace tessarel {

class MainCommands;

// The codes file beside the field file.
inline constexpr std::string_view kCodesFile = "PluzLeicaCodes.txt";

// The field codes of the last survey run: the codes file beside the picked
// field file, the code table (found as above) and the line work they draw.
struct SurveyCodes {
  linework::CodesFile codes;
  linework::CodeTable table;
  linework::LineWork work{};
};

// Builds, lists and shows the line work of the last survey run (see above).
// FileError or ReadError, naming the file, when a file cannot be read.
void buildSurveyLineWork(MainCommands& w);

// The line work of the last survey run as its working list was built: the
// codes file beside the picked field file read again with the computed
// points. Empty without a codes file. For the export and the plan.
std::optional<linework::LineWork> surveyLineWork(const MainCommands& w);

// The same with the codes file and the code table it was drawn from, over
// `results` (the results read back, see map::readResults). Empty without a
// codes file. For the relief: which points are ground, which lines break it.
std::optional<SurveyCodes> surveyCodes(const MainCommands& w, const map::Results& results);

}  // namespace tessarel
