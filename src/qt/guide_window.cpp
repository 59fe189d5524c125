// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/guide_window.h"

#include "commands/session.h"

namespace tessarel::qt {

GuideWindow::GuideWindow(Session& session, QWidget* mainWindow)
    : ModelDialog(session,
                  {"fGuide", TfGuide::kCaption, QSize(TfGuide::kClientWidth, TfGuide::kClientHeight),
                   session.fGuide.controls(), session.fGuide.shown, mainWindow == nullptr, false},
                  mainWindow) {}

}  // namespace tessarel::qt
