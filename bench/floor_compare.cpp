// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "floor_compare.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "commands/session.h"
#include "generate_inputs.h"
#include "silent_ui.h"

namespace tessarel::bench {
namespace {

namespace fs = std::filesystem;

struct Run {
  double cpuSeconds = 0;
  double peakMegabytes = 0;
  bool ok = false;
};

// Runs `child` in a fresh empty folder in a child process; its CPU time and
// peak memory are the child's own.
template <typename Child>
Run inChild(const fs::path& folder, Child child) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    fs::current_path(folder);
    std::_Exit(child());
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  fs::remove_all(folder);
  Run r;
  r.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  r.peakMegabytes = usage.ru_maxrss / 1024.0;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

// A copy of the files in `inputs` in `copy`, made anew.
fs::path freshCopy(const fs::path& inputs, const fs::path& copy) {
  fs::remove_all(copy);
  fs::copy(inputs, copy);
  return copy;
}

int runProgram(const fs::path& inputs) {
  SilentUi ui;
  Session session(ui, '.');
  MainCommands& w = session.fMain;
  w.FileNameEdit1.text = (inputs / "ObCat.txt").string();
  w.FileNameEdit2.text = (inputs / "PluzLeicaDat.txt").string();
  w.FileNameEdit3.text = (inputs / "OluzLeicaDat.txt").string();
  session.click(w.Button3);
  session.click(w.Button16);
  for (const std::string& text : ui.messages) std::fprintf(stderr, "message: %s\n", text.c_str());
  return ui.messages.empty() && w.Button6.enabled && w.Button17.enabled ? 0 : 1;
}

// The program in a process of its own, as a user starts it: this benchmark
// started anew (its allocator as fresh as the floor's) running the job on
// `inputs` (runPickedJob).
int runProgramFresh(const fs::path& inputs) {
  ::execl("/proc/self/exe", "tessarel-bench", "--picked", inputs.c_str(), static_cast<char*>(nullptr));
  return 127;
}

int runFloor(const std::string& floor, const fs::path& inputs) {
  const std::string cat = (inputs / "ObCat.txt").string(), field = (inputs / "PluzLeicaDat.txt").string(),
                    tasks = (inputs / "OluzLeicaDat.txt").string();
  if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) return 1;
  ::execl(floor.c_str(), floor.c_str(), cat.c_str(), field.c_str(), tasks.c_str(), "stream-fast",
          static_cast<char*>(nullptr));
  return 127;
}

// The machine is shared: the load it was measured under goes with the
// figures.
void printLoad(const char* when) {
  double load[3] = {0, 0, 0};
  if (::getloadavg(load, 3) == 3)
    std::printf("load average %s: %.2f %.2f %.2f (1, 5, 15 minutes)\n", when, load[0], load[1], load[2]);
}

void keepBest(Run& best, const Run& r, bool first) {
  if (first || r.cpuSeconds < best.cpuSeconds) best.cpuSeconds = r.cpuSeconds;
  if (first || r.peakMegabytes < best.peakMegabytes) best.peakMegabytes = r.peakMegabytes;
  best.ok = (first || best.ok) && r.ok;
}

}  // namespace

int runPickedJob(const std::string& inputs) { return runProgram(inputs); }

int runJobOnce(std::size_t n, const Shape& shape) {
  const fs::path work = fs::temp_directory_path() / ("tessarel-job-" + std::to_string(::getpid()));
  const fs::path inputs = work / "inputs", run = work / "run";
  fs::create_directories(inputs);
  fs::create_directories(run);
  fs::current_path(inputs);
  generateInputs({n, n, n}, shape);
  fs::current_path(run);
  const int status = runProgram(inputs);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("N = %zu: the whole job %s; process cpu %.3f s (generating the inputs included), peak %.1f MB\n", n,
              status == 0 ? "done" : "FAILED",
              usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
              usage.ru_maxrss / 1024.0);
  fs::current_path("/");
  fs::remove_all(work);
  return status;
}

bool compareWithFloor(const std::string& floorArgument, const std::vector<std::size_t>& sizes, int repeat) {
  const fs::path work = fs::temp_directory_path() / ("tessarel-floor-" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::string floor = fs::absolute(floorArgument).string();
  if (floor.ends_with(".cpp")) {
    const std::string built = (work / "floor").string();
    const std::string command = "g++ -O2 -std=c++20 -o '" + built + "' '" + floor + "'";
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "cannot build the floor program: %s\n", command.c_str());
      fs::remove_all(work);
      return false;
    }
    floor = built;
  }
  std::printf("the whole job (survey and resection, normalisers included) against the floor;\n"
              "N points, N observation rows, N tasks; the least of %d interleaved runs, and the\n"
              "median of the ratios of the runs made one right after the other (steadier when\n"
              "the machine's speed drifts)\n"
              "  plain:  single blanks, names C1, P1, N1, stations of 20 rows\n"
              "  ragged: runs of blanks and tabs, names of 4 to 8 characters, stations of 100 rows\n",
              repeat);
  printLoad("at the start");
  std::printf("shape          N   program cpu   floor cpu   ratio   pair ratio   program peak   floor peak\n");
  struct NamedShape {
    const char* name;
    Shape shape;
  };
  const NamedShape shapes[] = {{"plain", kPlainShape}, {"ragged", kRaggedShape}};
  bool ok = true;
  std::vector<std::string> growth;
  for (const NamedShape& named : shapes) {
    std::vector<Run> programs, floors;
    for (std::size_t n : sizes) {
      const fs::path inputs = work / "inputs";
      fs::remove_all(inputs);
      fs::create_directories(inputs);
      const fs::path back = fs::current_path();
      fs::current_path(inputs);
      generateInputs({n, n, n}, named.shape);
      fs::current_path(back);
      Run program, floorRun;
      std::vector<double> pairRatios;
      for (int i = 0; i < repeat; ++i) {
        // The program writes the normalised files back over the user's, so
        // every run gets the generated files afresh, copied before it starts.
        const fs::path fresh = freshCopy(inputs, work / "picked");
        const Run p = inChild(work / "program", [&] { return runProgramFresh(fresh); });
        freshCopy(inputs, fresh);
        const Run f = inChild(work / "floor-run", [&] { return runFloor(floor, fresh); });
        keepBest(program, p, i == 0);
        keepBest(floorRun, f, i == 0);
        pairRatios.push_back(p.cpuSeconds / f.cpuSeconds);
      }
      std::sort(pairRatios.begin(), pairRatios.end());
      const std::size_t middle = pairRatios.size() / 2;
      const double pairRatio = pairRatios.size() % 2 ? pairRatios[middle]
                                                     : (pairRatios[middle - 1] + pairRatios[middle]) / 2;
      std::printf("%-7s %8zu  %10.3f s  %8.3f s  %5.2fx  %9.2fx  %10.1f MB  %8.1f MB%s\n", named.name, n,
                  program.cpuSeconds, floorRun.cpuSeconds, program.cpuSeconds / floorRun.cpuSeconds, pairRatio,
                  program.peakMegabytes, floorRun.peakMegabytes, program.ok && floorRun.ok ? "" : "  FAILED");
      std::fflush(stdout);
      ok = ok && program.ok && floorRun.ok;
      programs.push_back(program);
      floors.push_back(floorRun);
    }
    // The floor's own growth says how much of the program's is the
    // machine's (caches) rather than the program's.
    for (std::size_t i = 1; i < sizes.size(); ++i) {
      char line[200];
      std::snprintf(line, sizeof line, "%s: %gx the size: program cpu %.2fx (the floor's %.2fx), peak memory %.2fx",
                    named.name, double(sizes[i]) / sizes[i - 1], programs[i].cpuSeconds / programs[i - 1].cpuSeconds,
                    floors[i].cpuSeconds / floors[i - 1].cpuSeconds,
                    programs[i].peakMegabytes / programs[i - 1].peakMegabytes);
      growth.push_back(line);
    }
  }
  for (const std::string& line : growth) std::printf("%s\n", line.c_str());
  printLoad("at the end");
  fs::remove_all(work);
  return ok;
}

}  // namespace tessarel::bench
