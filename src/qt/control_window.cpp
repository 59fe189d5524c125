// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/control_window.h"

#include "commands/session.h"

namespace tessarel::qt {

ControlWindow::ControlWindow(Session& session, QWidget* parent)
    : ModelDialog(session,
                  {"fControl", TfControl::kCaption, QSize(TfControl::kClientWidth, TfControl::kClientHeight),
                   session.fControl.controls(), session.fControl.shown, true, true},
                  parent) {}

}  // namespace tessarel::qt
