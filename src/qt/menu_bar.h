#pragma once
// The menu bar of the main window, above its client area: the commands that
// open a window or a dialog of their own (the plan, the sheet, ...), one row
// of a table each.

#include <vector>

class QMenuBar;

namespace tessarel::qt {

class MainWindow;

struct MenuCommand {
  const char* menu;     // the menu's caption on the bar (UTF-8)
  const char* caption;  // the item's caption (UTF-8)
  void (*run)(MainWindow& window);
};

const std::vector<MenuCommand>& menuCommands();

// A menu bar with the table's menus in the order of their first row, their
// items in the order of the rows, as a child of `window`.
QMenuBar* createMenuBar(MainWindow& window);

}  // namespace tessarel::qt
