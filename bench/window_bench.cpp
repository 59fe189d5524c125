// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// tessarel-window-bench [N]: the main window on a large job. Generates a
// catalog, a field file and a task file of N points, rows and tasks (50 000
// by default), picks them, and presses "ВЫЧИСЛИТЬ" of the survey and then of
// the resection through the window's own buttons, as a user would: each
// press runs the command under the wait cursor and then brings the widgets
// up to the model. Prints, for each press, how long the window did not
// repaint (the command) and how long bringing the panes up to date and
// painting them took afterwards, and the lines in the panes; then the
// slowest of a scroll to the end and back of every pane. Runs on the
// offscreen platform.

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/session.h"
#include "generate_inputs.h"
#include "stopwatch.h"
#include "qt/line_pane.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"

namespace {

// Messages are printed and questions answered No, without dialogs.
class PrintingUi : public tessarel::qt::QtUi {
 public:
  void message(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
  void report(const std::string&, const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) message(line);
  }
  bool question(const std::string&, const std::string&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tessarel;
  using bench::Stopwatch;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::size_t n = argc == 2 ? std::stoul(argv[1]) : 50000;

  const auto folder =
      std::filesystem::temp_directory_path() / ("tessarel-window-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  bench::generateInputs({n, n, n}, bench::Layout::Free);

  PrintingUi ui;
  Session session(ui, '.');
  qt::MainWindow window(session);
  ui.attach(&window);
  window.show();
  session.fMain.FileNameEdit1.text = "ObCat.txt";
  session.fMain.FileNameEdit2.text = "PluzLeicaDat.txt";
  session.fMain.FileNameEdit3.text = "OluzLeicaDat.txt";
  window.render();
  QApplication::processEvents();

  std::printf("the main window on %zu points, rows and tasks (offscreen)\n", n);
  bool cursorRestored = true;
  for (const char* name : {"Button3", "Button16"}) {
    auto* button = window.clientArea().findChild<QAbstractButton*>(name, Qt::FindDirectChildrenOnly);
    // The command runs inside the click; the wait cursor is up for exactly
    // that time. The panes are brought up to date within the click too,
    // and painted by the events that follow.
    const Stopwatch press;
    button->click();
    const double pressed = press.wallMs(), pressedCpu = press.cpuMs();
    cursorRestored = cursorRestored && !QApplication::overrideCursor();
    const Stopwatch paint;
    window.repaint();
    QApplication::processEvents();
    std::printf("%-9s command and panes %7.0f ms wall %7.0f ms cpu; painted after %5.0f ms\n", name, pressed,
                pressedCpu, paint.wallMs());
  }
  std::size_t lines = 0;
  double slowestScroll = 0;
  for (tessarel::qt::LinePane* pane : window.clientArea().findChildren<tessarel::qt::LinePane*>()) {
    lines += pane->lineCount();
    for (int to : {pane->verticalScrollBar()->maximum(), 0}) {
      const Stopwatch scroll;
      pane->verticalScrollBar()->setValue(to);
      pane->viewport()->repaint();
      slowestScroll = std::max(slowestScroll, scroll.wallMs());
    }
  }
  std::printf("%zu lines in the panes; slowest scroll to the end or the start and repaint: %.1f ms\n", lines,
              slowestScroll);
  std::printf("the wait cursor %s after the commands\n", cursorRestored ? "was taken down" : "STAYED UP");

  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return cursorRestored ? 0 : 1;
}
