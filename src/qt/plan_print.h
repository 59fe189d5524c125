// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// "Печать плана…": a dialog for the paper and the scale, then the PDF file
// to write; the sheet carries the particulars of the main window's fields.

class QWidget;

namespace tessarel {
class Session;
}

namespace tessarel::qt {

// Asks for paper, scale and file and writes the sheet of the working files.
// Errors end it as a command's errors do (a message box).
void printPlanDialog(Session& session, QWidget* parent);

}  // namespace tessarel::qt
