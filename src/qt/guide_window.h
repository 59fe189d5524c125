// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The guide window fGuide over the guide's controls (see ModelDialog).

#include "qt/model_dialog.h"

namespace tessarel::qt {

class GuideWindow : public ModelDialog {
  Q_OBJECT

 public:
  // Standing alone (in tests) the window renders itself after its commands;
  // under a main window that one renders both.
  explicit GuideWindow(Session& session, QWidget* mainWindow = nullptr);
};

}  // namespace tessarel::qt
