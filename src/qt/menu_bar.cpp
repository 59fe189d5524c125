// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/menu_bar.h"

#include <QMenu>
#include <QMenuBar>
#include <cstring>

#include "base/messages.h"
#include "commands/relief_messages.h"
#include "commands/session.h"
#include "exchange/exchange_messages.h"
#include "qt/export_dialog.h"
#include "formats/raw/import_messages.h"
#include "qt/raw_import_dialog.h"
#include "qt/main_window.h"
#include "qt/plan_print.h"
#include "qt/plan_window.h"
#include "qt/points_in_dialog.h"
#include "qt/relief_dialog.h"
#include "qt/stakeout_dialog.h"
#include "qt/utf8.h"

namespace tessarel::qt {

const std::vector<MenuCommand>& menuCommands() {
  namespace m = msg::plan;
  static const std::vector<MenuCommand> table = {
      {m::kMenuCommands, raw::msg::kCommand.data(), [](MainWindow& w) { runRawImportDialog(w, w.session()); }},
      {m::kMenuCommands, m::kMenuPlan, [](MainWindow& w) { w.plan().showInFront(); }},
      {m::kMenuCommands, m::kMenuPrint, [](MainWindow& w) { printPlanDialog(w.session(), &w); }},
      {m::kMenuCommands, msg::kControlCaption.data(),
       [](MainWindow& w) {
         Session& session = w.session();
         session.command([&] { session.fMain.showControlReport(); });
         w.render();
       }},
      {m::kMenuCommands, msg::kExportCommand.data(),
       [](MainWindow& w) {
         ExportDialog dialog(w.session(), &w);
         dialog.exec();
       },
       [](const MainWindow& w) { return w.session().fMain.exportAvailable(); }},
      {m::kMenuCommands, msg::kStakeoutCommand.data(),
       [](MainWindow& w) {
         StakeoutDialog dialog(w.session(), &w);
         dialog.exec();
       },
       [](const MainWindow& w) { return w.session().fMain.exportAvailable(); }},
      {m::kMenuCommands, msg::kPointsInCommand.data(),
       [](MainWindow& w) {
         PointsInDialog dialog(w.session(), &w);
         dialog.exec();
         w.render();
       }},
      {m::kMenuCommands, msg::relief::kMenuItem.data(), [](MainWindow& w) { runReliefDialog(w, w.session()); }},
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
      // The first letter of the caption, underlined, opens the menu with Alt.
      menu = bar->addMenu(QLatin1Char('&') + fromUtf8(row.menu));
      menus.emplace_back(row.menu, menu);
    }
    QAction* action = menu->addAction(fromUtf8(row.caption));
    const auto run = row.run;
    QObject::connect(action, &QAction::triggered, &window, [run, &window] { run(window); });
    if (const auto available = row.available) {
      action->setEnabled(available(window));
      QObject::connect(menu, &QMenu::aboutToShow, action,
                       [available, action, &window] { action->setEnabled(available(window)); });
    }
  }
  return bar;
}

}  // namespace tessarel::qt
