// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The menu bar of the main window, above its client area: the commands that
// open a window or a dialog of their own (the GSI import, the plan, the
// sheet, the control report, the export), one row of a table each. From the
// keyboard, Alt alone selects the bar, Alt and the underlined letter of a
// menu's caption opens that menu.

#include <vector>

class QMenuBar;

namespace tessarel::qt {

class MainWindow;

struct MenuCommand {
  const char* menu;     // the menu's caption on the bar (UTF-8)
  const char* caption;  // the item's caption (UTF-8)
  void (*run)(MainWindow& window);
  // Whether the item can be chosen, asked each time its menu opens; null
  // for an item that always can.
  bool (*available)(const MainWindow& window) = nullptr;
};

const std::vector<MenuCommand>& menuCommands();

// A menu bar with the table's menus in the order of their first row, their
// items in the order of the rows, as a child of `window`.
QMenuBar* createMenuBar(MainWindow& window);

}  // namespace tessarel::qt
