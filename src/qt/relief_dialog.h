// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The dialog of "Рельеф…": the contour interval and the maximum triangle
// side. The relief itself is the core's command; this only asks and hands
// the answers over.

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class MainWindow;

// Asks for the interval (one of the list, 0.5 m first) and the maximum side
// (50 m), runs the command through the session's dispatch (its report in a
// window) and renders the window afterwards. Nothing happens on Cancel.
void runReliefDialog(MainWindow& window, Session& session);

}  // namespace tessarel::qt
