// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One widget per control of the window model, drawn the way the control's
// kind and look ask for. The widget carries the control's name as its
// objectName.

#include <QWidget>

#include "base/widget.h"

namespace tessarel::qt {

// Creates the widget of `control` as a child of `parent` (on top of the
// children made before it): a LinePane for a pane, a QLineEdit
// for an edit field or the masked edit, a PickerWidget for a picker, a
// QPushButton for a button and a QLabel for a label.
QWidget* createControlWidget(const Widget& control, QWidget* parent);

// A pane has both scroll bars, except a strip too low to show a line beside
// them: that one shows its first line without them.
void fitPaneScrollBars(QWidget* pane);

// The widget that takes the keyboard focus for the control: the field of a
// picker, the widget itself otherwise.
QWidget* focusWidgetOf(QWidget* controlWidget);

}  // namespace tessarel::qt
