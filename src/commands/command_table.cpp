// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The one table from the main window's names to its commands: a click on
// Button3 runs computeSurvey(), a change of Edit14 runs taskFieldsChanged().
// The window, the runner's scripts (click Button3) and the seed's names all
// reach the commands through it.

#include "commands/handler_table.h"
#include "commands/main_commands.h"

namespace tessarel {

MainCommands::MainCommands(Ui& userInterface, TfGuide& guide) : ui(userInterface), fGuide(guide) {}

MainCommands::Handler MainCommands::clickHandler(const Widget& control) const {
  static const HandlerTable<MainCommands> handlers = {
      {"Button1", &MainCommands::readCatalog},   {"Button2", &MainCommands::readFieldFile},
      {"Button3", &MainCommands::computeSurvey},   {"Button4", &MainCommands::addCatalogPoint},
      {"Button5", &MainCommands::deleteCatalogPoint},   {"Button6", &MainCommands::writeSurveyStatement},
      {"Button7", &MainCommands::normaliseCatalog},   {"Button8", &MainCommands::normaliseFieldFile},
      {"Button10", &MainCommands::showGuide}, {"Button11", &MainCommands::restorePaneLayout},
      {"Button12", &MainCommands::copySurveyStatementForWord}, {"Button13", &MainCommands::readTaskFile},
      {"Button14", &MainCommands::normaliseTaskFile}, {"Button15", &MainCommands::addTask},
      {"Button16", &MainCommands::computeResections}, {"Button17", &MainCommands::writeResectionStatement},
      {"Button18", &MainCommands::deleteTask}, {"Button19", &MainCommands::copyResectionStatementForWord},
      {"Button20", &MainCommands::stationsIntoCatalog}, {"Button21", &MainCommands::deliver},
      {"BitBtn1", &MainCommands::deliverAndExit},   {"Button23", &MainCommands::showParticulars},
  };
  return handlerOf(handlers, control);
}

MainCommands::Handler MainCommands::changeHandler(const Widget& control) const {
  static const HandlerTable<MainCommands> handlers = {
      {"Edit1", &MainCommands::pointFieldsChanged},   {"Edit2", &MainCommands::pointFieldsChanged},   {"Edit3", &MainCommands::pointFieldsChanged},
      {"Edit4", &MainCommands::pointFieldsChanged},   {"Edit14", &MainCommands::taskFieldsChanged}, {"Edit15", &MainCommands::taskFieldsChanged},
      {"Edit16", &MainCommands::taskFieldsChanged}, {"Edit17", &MainCommands::taskFieldsChanged},
  };
  return handlerOf(handlers, control);
}

}  // namespace tessarel
