// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Builds the line work from the codes file, the code table and the
// computed points, in the order of the codes file.
//
// Each code and line number ("ЗАБ", "ЗАБ.1", "ЗАБ.2") has at most one open
// line. A point of a line or contour code continues it, or starts it when
// none is open; the controls (codes_file.h) start, end, close, square or
// bend it. A line ends at its end or close control, when a new line of its
// code starts, and at the end of the file; a contour's line is closed when
// it ends. A rectangle is closed as soon as its third corner is read.
//
// Every point keeps the position it was computed with. A point the codes
// file names but no list holds, a code the table lacks, a control that
// cannot apply: a note naming the codes file's line; the rest is built.

#include <span>

#include "formats/point.h"
#include "map/linework/code_table.h"
#include "map/linework/codes_file.h"
#include "map/linework/line_work.h"

namespace tessarel::linework {

// `surveyed`: the points of the survey's coordinate list (without its
// placeholder record); `catalog`: the catalog's points. Names may carry the
// blanks of their name fields and be Windows-1251 or UTF-8; a name found in
// both is taken from the survey. The notes of the table and of the codes
// file come first in the result, then those of the building.
LineWork buildLineWork(const CodesFile& codes, const CodeTable& table, std::span<const NamedPoint> surveyed,
                       std::span<const NamedPoint> catalog);

}  // namespace tessarel::linework
