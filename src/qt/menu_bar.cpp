#include "qt/menu_bar.h"

#include <QMenu>
#include <QMenuBar>
#include <cstring>

#include "app/messages.h"
#include "qt/export_dialog.h"
#include "qt/main_window.h"
#include "qt/plan_print.h"
#include "qt/plan_window.h"
#include "qt/utf8.h"

namespace tessarel::qt {

const std::vector<MenuCommand>& menuCommands() {
  namespace m = msg::plan;
  static const std::vector<MenuCommand> table = {
      {m::kMenuCommands, m::kMenuPlan, [](MainWindow& w) { w.plan().showInFront(); }},
      {m::kMenuCommands, m::kMenuPrint, [](MainWindow& w) { printPlanDialog(w.session(), &w); }},
      {m::kMenuCommands, msg::kExportCommand.data(),
       [](MainWindow& w) {
         ExportDialog dialog(w.session(), &w);
         dialog.exec();
       }},
  };
  return table;
}

QMenuBar* createMenuBar(MainWindow& window) {
  auto* bar = new QMenuBar(&window);
  bar->setObjectName("menuBar");
  bar->setNativeMenuBar(false);
  std::vector<std::pair<const char*, QMenu*>> menus;
  for (const MenuCommand& row : menuCommands()) {
    QMenu* menu = nullptr;
    for (const auto& [caption, existing] : menus)
      if (std::strcmp(caption, row.menu) == 0) menu = existing;
    if (!menu) {
      menu = bar->addMenu(fromUtf8(row.menu));
      menus.emplace_back(row.menu, menu);
    }
    QAction* action = menu->addAction(fromUtf8(row.caption));
    const auto run = row.run;
    QObject::connect(action, &QAction::triggered, &window, [run, &window] { run(window); });
  }
  return bar;
}

}  // namespace tessarel::qt
