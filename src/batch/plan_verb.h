// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The runner verb "plan PATH [SCALE [PAPER [SHEET]]] [--coordinates TEXT]
// [--heights TEXT] [--origin "X Y"] [--decimals 2|3]": the plan sheets of the
// working files as they stand, written headless (offscreen platform) to PATH
// (.pdf, .png or .svg). SCALE is "1:1000" or "fit" (the default), PAPER "A4",
// "A3", "A4-landscape", ... (A4 portrait by default). At a scale the PDF
// holds every sheet of the grid that has something on it, one page each;
// SHEET (1, 2, ...) writes that sheet alone, and a PNG or SVG takes one sheet.
// The title block carries the particulars of the main window's fields;
// the options --coordinates TEXT and --heights TEXT (after PATH, anywhere)
// set its coordinate and height systems for this plan and the later ones of
// the run; so do --origin "X Y" (the south-west corner of one sheet of the
// grid, m; "" for corners at round coordinates) and --decimals (of the
// heights in the labels, 2 by default).

#include <string>
#include <vector>

namespace tessarel {
class Session;
}

namespace tessarel::batch {

// Throws CommandError for a bad argument, a file that cannot be written, or
// when the program was built without its Qt part.
void runPlanVerb(Session& session, const std::vector<std::string>& arguments);

}  // namespace tessarel::batch
