// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// tessarel-bench [--normalised | --ragged] [--repeat R] [survey N M | resection N K | relief N S]
// tessarel-bench --checksums [N M K]
// tessarel-bench --floor FLOOR [--repeat R] [N...]
// tessarel-bench --job N [ragged]
// tessarel-bench --inputs N [ragged]
// tessarel-bench --import [BLOCKS...]
//
// Times the survey and the resection through the core on generated inputs of
// growing size: a Session with a silent user interface, the generated files
// picked, Button3 or Button16 clicked. Each run is a child process of its own
// in a fresh folder, so its peak memory is its own; of R runs of a size the
// fastest is shown. Wall time covers the whole command as a click runs it:
// the copies, the read command, the normalisers, the computation, the
// listing, the pane and the coordinate list. Generating the inputs is not
// timed.
//
// With --checksums it times nothing: it runs the whole job on the test example
// and on generated inputs (N points, M rows, K tasks) and prints a checksum of
// every output, to compare two builds. With --floor it runs the whole job
// side by side with the floor program (see floor_compare.h), in both shapes
// of job; with --job it runs the whole job once in its own process, for a
// profiler, and with --inputs it only writes the inputs of a job into the
// current folder, for runs of the floor or the batch runner by hand.
// --ragged times the job of the ragged shape (generate_inputs.h).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/session.h"
#include "base/ui.h"
#include "silent_ui.h"
#include "generate_inputs.h"
#include "floor_compare.h"
#include "import_bench.h"
#include "output_checksums.h"
#include "relief_bench.h"

namespace tessarel::bench {
namespace {

enum class Command { Survey, Resection, Relief };

struct Measurement {
  Command command;
  Sizes sizes;
};

struct Result {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  double peakMegabytes = 0;
  std::size_t paneLines = 0;
  bool ok = false;
};

double cpuSeconds(const rusage& u) {
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// In the child: generate the job, build the relief, measure. Sizes: the
// points in catalogPoints, the breakline segments in observationRows.
Result measureRelief(const Measurement& m) {
  const map::TerrainInput input = generateTerrain(m.sizes.catalogPoints, m.sizes.observationRows);
  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  const std::size_t contours = runRelief(input);
  const auto end = std::chrono::steady_clock::now();
  ::getrusage(RUSAGE_SELF, &after);
  Result r;
  r.wallSeconds = std::chrono::duration<double>(end - start).count();
  r.cpuSeconds = cpuSeconds(after) - cpuSeconds(before);
  r.peakMegabytes = after.ru_maxrss / 1024.0;
  r.paneLines = contours;
  r.ok = contours > 0;
  return r;
}

// In the child: generate the inputs, click, measure.
Result measure(const Measurement& m, const Shape& shape) {
  if (m.command == Command::Relief) return measureRelief(m);
  const auto folder = std::filesystem::temp_directory_path() / ("tessarel-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  generateInputs(m.sizes, shape);

  SilentUi ui;
  Session session(ui, '.');
  MainCommands& w = session.fMain;
  w.FileNameEdit1.text = "ObCat.txt";
  w.FileNameEdit2.text = "PluzLeicaDat.txt";
  w.FileNameEdit3.text = "OluzLeicaDat.txt";
  const bool survey = m.command == Command::Survey;

  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  session.click(survey ? w.Button3 : w.Button16);
  const auto end = std::chrono::steady_clock::now();
  ::getrusage(RUSAGE_SELF, &after);

  Result r;
  r.wallSeconds = std::chrono::duration<double>(end - start).count();
  r.cpuSeconds = cpuSeconds(after) - cpuSeconds(before);
  r.peakMegabytes = after.ru_maxrss / 1024.0;
  r.paneLines = (survey ? w.Memo3 : w.Memo5).lines.size();
  r.ok = ui.messages.empty() && (survey ? w.Button6 : w.Button17).enabled;
  for (const std::string& text : ui.messages) std::fprintf(stderr, "    message: %s\n", text.c_str());
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return r;
}

Result measureInChild(const Measurement& m, const Shape& shape) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) std::exit(3);
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) {
    const Result r = measure(m, shape);
    const bool written = ::write(pipeEnds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    std::_Exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  Result r;
  if (::read(pipeEnds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r.ok = false;
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return r;
}

void print(const Measurement& m, const Result& r) {
  const bool survey = m.command == Command::Survey, relief = m.command == Command::Relief;
  std::printf("%-10s N=%7zu %s=%7zu  %8.3f s %8.3f s %8.1f MB %9zu%s\n",
              survey ? "survey" : relief ? "relief" : "resection", m.sizes.catalogPoints,
              survey ? "M" : relief ? "S" : "K", survey || relief ? m.sizes.observationRows : m.sizes.tasks,
              r.wallSeconds, r.cpuSeconds, r.peakMegabytes, r.paneLines, r.ok ? "" : "  FAILED");
}

int usage() {
  std::fprintf(stderr,
               "usage: tessarel-bench [--normalised | --ragged] [--repeat R] [survey N M | resection N K | relief N S]\n"
               "       tessarel-bench --checksums [N M K]\n"
               "       tessarel-bench --floor FLOOR[.cpp] [--repeat R] [N...]\n"
               "       tessarel-bench --job N [ragged]\n"
               "       tessarel-bench --inputs N [ragged]\n"
               "       tessarel-bench --import [BLOCKS...]\n");
  return 2;
}

}  // namespace
}  // namespace tessarel::bench

int main(int argc, char** argv) {
  using namespace tessarel::bench;
  Shape shape = kPlainShape;
  int repeat = 3;
  std::vector<Measurement> runs = {
      {Command::Survey, {10000, 10000, 0}},      {Command::Survey, {100000, 100000, 0}},
      {Command::Resection, {100000, 0, 1000}},   {Command::Resection, {100000, 0, 10000}},
      {Command::Resection, {100000, 0, 100000}},
      {Command::Relief, {10000, 1000, 0}},       {Command::Relief, {100000, 10000, 0}},
  };
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--checksums") {
    Sizes sizes{3000, 3000, 3000};
    if (args.size() == 4) {
      sizes = {std::stoul(args[1]), std::stoul(args[2]), std::stoul(args[3])};
    } else if (args.size() != 1) {
      return usage();
    }
    return printOutputChecksums(sizes, stdout) ? 0 : 1;
  }
  // The program's side of --floor, in a process of its own.
  if (args.size() == 2 && args.front() == "--picked") return runPickedJob(args[1]);
  if ((args.size() == 2 || (args.size() == 3 && args[2] == "ragged")) &&
      (args.front() == "--job" || args.front() == "--inputs")) {
    const std::size_t n = std::stoul(args[1]);
    const Shape& jobShape = args.size() == 3 ? kRaggedShape : kPlainShape;
    if (args.front() == "--job") return runJobOnce(n, jobShape);
    generateInputs({n, n, n}, jobShape);
    return 0;
  }
  if (!args.empty() && args.front() == "--import") {
    std::vector<std::size_t> blocks;
    for (std::size_t i = 1; i < args.size(); ++i) blocks.push_back(std::stoul(args[i]));
    if (blocks.empty()) blocks = {25000, 50000, 100000};
    return runImportBench(blocks) ? 0 : 1;
  }
  if (args.size() >= 2 && args.front() == "--floor") {
    const std::string floor = args[1];
    args.erase(args.begin(), args.begin() + 2);
    int floorRepeat = 5;
    if (args.size() >= 2 && args.front() == "--repeat") {
      floorRepeat = std::max(1, std::atoi(args[1].c_str()));
      args.erase(args.begin(), args.begin() + 2);
    }
    std::vector<std::size_t> sizes;
    for (const std::string& a : args) sizes.push_back(std::stoul(a));
    if (sizes.empty()) sizes = {50000, 100000};
    return compareWithFloor(floor, sizes, floorRepeat) ? 0 : 1;
  }
  while (!args.empty() && args.front().starts_with("--")) {
    if (args.front() == "--normalised") {
      shape.layout = Layout::Normalised;
      args.erase(args.begin());
    } else if (args.front() == "--ragged") {
      shape = kRaggedShape;
      args.erase(args.begin());
    } else if (args.front() == "--repeat" && args.size() > 1) {
      repeat = std::max(1, std::atoi(args[1].c_str()));
      args.erase(args.begin(), args.begin() + 2);
    } else {
      return usage();
    }
  }
  if (args.size() == 3 && (args[0] == "survey" || args[0] == "resection" || args[0] == "relief")) {
    const std::size_t n = std::stoul(args[1]), count = std::stoul(args[2]);
    runs = {args[0] == "survey"   ? Measurement{Command::Survey, {n, count, 0}}
            : args[0] == "relief" ? Measurement{Command::Relief, {n, count, 0}}
                                  : Measurement{Command::Resection, {n, 0, count}}};
  } else if (!args.empty()) {
    return usage();
  }

  std::printf("inputs in the %s layout; the fastest of %d runs\n",
              shape.layout == Layout::Free ? "free" : shape.layout == Layout::Ragged ? "ragged" : "normalised", repeat);
  std::printf("command    sizes                   wall        cpu   peak mem  pane lines\n");
  int failures = 0;
  std::vector<Result> results;
  for (const Measurement& m : runs) {
    Result best;
    for (int i = 0; i < repeat; ++i) {
      const Result r = measureInChild(m, shape);
      if (i == 0 || r.wallSeconds < best.wallSeconds) best = r;
      if (!r.ok) best.ok = false;
    }
    print(m, best);
    if (!best.ok) ++failures;
    results.push_back(best);
  }
  // Growth between consecutive sizes of a command that differ tenfold.
  for (std::size_t i = 1; i < runs.size(); ++i) {
    const Sizes &a = runs[i - 1].sizes, &b = runs[i].sizes;
    if (runs[i].command != runs[i - 1].command) continue;
    const bool survey = runs[i].command == Command::Survey;
    if (runs[i].command == Command::Relief) {
      std::printf("relief     %gx the points and segments: wall %.1fx, cpu %.1fx, peak mem %.1fx\n",
                  double(b.catalogPoints) / a.catalogPoints, results[i].wallSeconds / results[i - 1].wallSeconds,
                  results[i].cpuSeconds / results[i - 1].cpuSeconds,
                  results[i].peakMegabytes / results[i - 1].peakMegabytes);
      continue;
    }
    const double rows = survey ? double(b.observationRows) / a.observationRows : double(b.tasks) / a.tasks;
    std::printf("%-10s %gx the %s: wall %.1fx, cpu %.1fx\n", survey ? "survey" : "resection", rows,
                survey ? "rows and points" : "tasks", results[i].wallSeconds / results[i - 1].wallSeconds,
                results[i].cpuSeconds / results[i - 1].cpuSeconds);
  }
  return failures == 0 ? 0 : 1;
}
