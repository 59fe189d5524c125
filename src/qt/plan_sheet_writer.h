// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Writes the plan: the sheet (map with grid, scale bar and north arrow, the
// legend, the title block) as PDF through Qt's PDF writer, or as a PNG or SVG
// picture of the page; and the window's current view as PNG or SVG. The file
// kind follows the name's ending. Needs a QGuiApplication (fonts);
// ensureGuiApplication() makes one on the offscreen platform when there is
// none.

#include <string>

#include "map/plan_model.h"
#include "map/plan_sheet.h"

class QPainter;

namespace tessarel::qt {

// Paints the whole page, the device being `dotsPerMillimetre` fine.
void paintSheet(QPainter& painter, double dotsPerMillimetre, const map::SheetLayout& layout,
                const map::PlanModel& model, const map::Particulars& particulars);

// PATH ending in .pdf, .png or .svg (any letter case). A name of another
// kind is a CommandError; a file that cannot be written is a FileError
// naming it.
void writePlanSheet(const std::string& path, const map::PlanModel& model,
                    const map::SheetOptions& options, const map::Particulars& particulars);

// The view as the window shows it (grid, plan, scale bar, north arrow), to a
// .png or .svg file of the view's size.
void writePlanView(const std::string& path, const map::PlanModel& model, const map::PlanViewport& view);

// Creates a QGuiApplication on the offscreen platform unless an application
// object exists; it lives until the process ends.
void ensureGuiApplication();

}  // namespace tessarel::qt
