// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Writes the plan: its sheets (each the map in its frame with the grid
// crosses, the labels placed by the layout, the coordinates and the
// neighbours' numbers in the margin, the scale and its bar under it, the
// legend with the north arrow and the title block at the foot) as PDF
// through Qt's PDF writer, one page a sheet, or one sheet as a PNG or SVG
// picture of the page; and the window's current view as PNG or SVG. The file
// kind follows the name's ending. Needs a QGuiApplication (fonts);
// ensureGuiApplication() makes one on the offscreen platform when there is
// none.

#include <string>
#include <string_view>

#include <vector>

#include "map/plan_model.h"
#include "map/plan_pages.h"
#include "map/plan_sheet.h"

class QPainter;

namespace tessarel::qt {

// The width of a text on paper as the sheet's fonts set it, mm.
double sheetTextWidth(std::string_view text, double sizeMm);

// Paints one page, the device being `dotsPerMillimetre` fine.
void paintSheet(QPainter& painter, double dotsPerMillimetre, const map::PlanPage& page,
                const map::PlanModel& model, const map::Particulars& particulars);

// The sheets of a file named PATH, ending in .pdf, .png or .svg (any letter
// case), drawn into `bytes` (no file is written: the caller writes them);
// returns the pages drawn. A name of another kind is a CommandError, and so
// is a PNG or SVG of a plan of several sheets when no one sheet is chosen;
// a drawing the toolkit cannot make is a FileError naming PATH.
std::vector<map::PlanPage> writePlanSheet(const std::string& path, const map::PlanModel& model,
                                          const map::SheetOptions& options, const map::Particulars& particulars,
                                          std::string& bytes);

// The view as the window shows it (grid, plan, scale bar, north arrow), drawn
// as the bytes of a .png or .svg file of the view's size (the caller writes
// them). Another kind of name is a CommandError; a drawing the toolkit cannot
// make a FileError naming PATH.
std::string drawPlanView(const std::string& path, const map::PlanModel& model, const map::PlanViewport& view);

// Creates a QGuiApplication on the offscreen platform unless an application
// object exists; it lives until the process ends.
void ensureGuiApplication();

}  // namespace tessarel::qt
