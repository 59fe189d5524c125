// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One run of the program for a test: a fresh working directory, the session
// and its windows over it, with the main window shown. Messages and
// questions are recorded (questions answered from a queue) instead of
// opening modal dialogs, which would wait for a user; everything else is the
// real Ui.

#include <QFileDialog>
#include <QLineEdit>
#include <QWidget>
#include <QtGlobal>
#include <deque>
#include <string>
#include <vector>

#include "commands/session.h"
#include "qt/guide_window.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"
#include "support/temp_dir.h"
#include "support/test_example_files.h"

namespace tessarel::test {

// Chooses `path` in an open file dialog and accepts it. The name is typed
// whole, so that accept() finds it even when a busy machine has not yet
// brought the dialog's view to its folder.
inline void chooseFile(QFileDialog* dialog, const QString& path) {
  dialog->selectFile(path);
  if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(path);
  static_cast<QDialog*>(dialog)->accept();
}

class DialogFreeUi : public qt::QtUi {
 public:
  void message(const std::string& text) override {
    events.push_back("message: " + text);
    const QCursor* cursor = QApplication::overrideCursor();
    cursorsAtMessages.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
  }
  void report(const std::string& caption, const std::vector<std::string>& lines) override {
    events.push_back("report [" + caption + "]");
    for (const std::string& line : lines) events.push_back("message: " + line);
  }
  bool question(const std::string& caption, const std::string& text) override {
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    events.push_back("question [" + caption + "]: " + text + (yes ? " -> yes" : " -> no"));
    return yes;
  }

  std::deque<bool> answers;
  std::vector<std::string> events;
  // The cursor set over the windows when each message came (the arrow when
  // none was set).
  std::vector<Qt::CursorShape> cursorsAtMessages;
};

// The widget of a control, found by its name among a window's children.
template <typename W = QWidget>
W* controlWidget(const QWidget& window, const char* name) {
  W* found = window.findChild<W*>(name, Qt::FindDirectChildrenOnly);
  if (!found) qFatal("no widget %s", name);
  return found;
}

struct Windows {
  TempWorkDir workDir;
  DialogFreeUi ui;
  Session session{ui, ','};
  qt::MainWindow window{session};
  qt::GuideWindow& guide = window.guide();

  Windows() {
    ui.attach(&window);
    ui.attachControl(&window.control());
    window.show();
    window.activateWindow();
  }

  // The test example's three files written into the working directory and
  // named in the main window's pickers.
  void pickTheTestExample() { test::pickTheTestExample(session.fMain); }

  template <typename W = QWidget>
  W* widget(const char* name) const {
    return controlWidget<W>(window.clientArea(), name);
  }
  template <typename W = QWidget>
  W* guideWidget(const char* name) const {
    return controlWidget<W>(guide, name);
  }
};

}  // namespace tessarel::test
