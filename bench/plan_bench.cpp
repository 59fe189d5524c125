// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// tessarel-plan-bench [N M K]: how fast the plan of a large job opens, pans
// and zooms. Generates a catalog of N points, a field file of M rows and a
// task file of K tasks (50 000 each by default), computes both (not timed),
// then times what opening the plan window does (reading the working files
// back, building the plan model and its index, fitting and painting the
// first view) and what a pan or a wheel step repaints, on an offscreen
// 1200 x 900 surface. Prints the figures; runs on the offscreen platform.

#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/session.h"
#include "base/ui.h"
#include "map/plan_model.h"
#include "map/results.h"
#include "generate_inputs.h"
#include "stopwatch.h"
#include "qt/plan_painter.h"

namespace {

class QuietUi : public tessarel::Ui {
 public:
  void message(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
  void report(const std::string&, const std::vector<std::string>&) override {}
  bool question(const std::string&, const std::string&) override { return false; }
  void focus(const tessarel::Widget&) override {}
  void showGuide() override {}
  void hideGuide() override {}
  void showControl() override {}
  void hideControl() override {}
  void quit() override {}
};

void paint(QImage& surface, const tessarel::map::PlanModel& model,
           const tessarel::map::PlanViewport& view) {
  using namespace tessarel::qt;
  QPainter painter(&surface);
  painter.fillRect(surface.rect(), Qt::white);
  const PlanStyle style = PlanStyle::screen();
  paintGrid(painter, view, style);
  paintPlan(painter, model, view, style);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tessarel;
  using bench::Stopwatch;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, text);
  });
  QGuiApplication application(argc, argv);
  bench::Sizes sizes{50000, 50000, 50000};
  if (argc == 4) sizes = {std::stoul(argv[1]), std::stoul(argv[2]), std::stoul(argv[3])};

  const auto folder =
      std::filesystem::temp_directory_path() / ("tessarel-plan-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  bench::generateInputs(sizes, bench::Layout::Free);
  QuietUi ui;
  Session session(ui, '.');
  session.fMain.FileNameEdit1.text = "ObCat.txt";
  session.fMain.FileNameEdit2.text = "PluzLeicaDat.txt";
  session.fMain.FileNameEdit3.text = "OluzLeicaDat.txt";
  session.click(session.fMain.Button3);
  session.click(session.fMain.Button16);

  const Stopwatch open;
  Stopwatch step;
  map::Results results = map::readResults();
  const double read = step.wallMs();
  step = Stopwatch();
  const map::PlanModel model(std::move(results));
  const double build = step.wallMs();
  QImage surface(1200, 900, QImage::Format_RGB32);
  map::PlanViewport view = map::fitView(model.bounds(), 0, 0, surface.width(), surface.height(), 30);
  step = Stopwatch();
  paint(surface, model, view);
  const double firstPaint = step.wallMs(), firstPaintCpu = step.cpuMs();
  const double openWall = open.wallMs(), openCpu = open.cpuMs();

  std::printf("plan of %zu control, %zu stations, %zu surveyed, %zu resected points; %zu lines\n",
              model.count(map::MarkKind::ControlTriangle), model.count(map::MarkKind::Station),
              model.count(map::MarkKind::SurveyedPoint), model.count(map::MarkKind::ResectedStation),
              model.strokes().size());
  std::printf(
      "open: %.0f ms wall, %.0f ms cpu (read the working files %.0f ms, model and index %.0f ms, "
      "first paint %.0f ms wall, %.0f ms cpu)\n",
      openWall, openCpu, read, build, firstPaint, firstPaintCpu);

  // Wheel steps in around the centre, then pans at the full view: the
  // slowest repaint of each.
  const auto slowest = [&](int count, auto move) {
    double wall = 0, cpu = 0;
    for (int i = 0; i < count; ++i) {
      move();
      const Stopwatch frame;
      paint(surface, model, view);
      wall = std::max(wall, frame.wallMs());
      cpu = std::max(cpu, frame.cpuMs());
    }
    return std::pair{wall, cpu};
  };
  const auto zoom = slowest(12, [&] { view.zoomAt(600, 450, 1.6); });
  for (int i = 0; i < 12; ++i) view.zoomAt(600, 450, 1 / 1.6);
  const auto pan = slowest(20, [&] { view.pan(37, -23); });
  std::printf(
      "slowest repaint of 12 wheel steps: %.0f ms wall, %.0f ms cpu; of 20 pans at the full view: %.0f ms "
      "wall, %.0f ms cpu\n",
      zoom.first, zoom.second, pan.first, pan.second);
  step = Stopwatch();
  std::size_t hits = 0;
  for (int i = 0; i < 1000; ++i)
    hits += model.hitTest(view.northAt(i % 1200, i % 900), view.eastAt(i % 1200, i % 900), 6 * view.metresPerPixel)
                .has_value();
  std::printf("1000 clicks: %.1f ms (%zu on a mark)\n", step.wallMs(), hits);

  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return 0;
}
