// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// "Печать плана…": a dialog for the paper, the scale, which sheets (all of
// them; from the plan window also the sheet under the view's centre, or a
// page centred where the view is) and the title block's coordinate and
// height systems (kept for the next run), then the PDF file to write; the
// sheet carries the particulars of the main window's fields.

#include "map/plan_model.h"

class QWidget;

namespace tessarel {
class Session;
}

namespace tessarel::qt {

// Asks for paper, scale, sheets and file and writes the sheets of the
// working files; `view` is the plan window's view, if any. Errors end it as
// a command's errors do (a message box).
void printPlanDialog(Session& session, QWidget* parent, const map::PlanViewport* view = nullptr);

}  // namespace tessarel::qt
