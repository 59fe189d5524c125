// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The window "Контроль" fControl over the controls of TfControl: the
// tolerance and accuracy fields, the report pane, its buttons (see
// ModelDialog).

#include "qt/model_dialog.h"

namespace tessarel::qt {

class ControlWindow : public ModelDialog {
  Q_OBJECT

 public:
  // It renders itself after its own commands, which change only its own
  // controls, and brings them up to date before it shows.
  explicit ControlWindow(Session& session, QWidget* parent = nullptr);
};

}  // namespace tessarel::qt
