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
#include <string_view>
#include <vector>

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
  r.cpuSeconds =
      usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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

// The same job through the headless runner, as a user runs it: the script
// picks the three files and clicks the two computations; what the runner
// prints goes to `printed` (a clean run prints no message).
int runRunner(const std::string& runner, const fs::path& script, const fs::path& printed) {
  if (!std::freopen(printed.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr)) return 1;
  ::execl(runner.c_str(), runner.c_str(), script.c_str(), static_cast<char*>(nullptr));
  return 127;
}

fs::path writeRunnerScript(const fs::path& work, const fs::path& inputs) {
  const fs::path script = work / "job.batch";
  std::FILE* file = std::fopen(script.c_str(), "w");
  if (!file) return script;
  std::fprintf(file,
               "set FileNameEdit1 %s\nset FileNameEdit2 %s\nset FileNameEdit3 %s\nclick Button3\nclick Button16\n",
               (inputs / "ObCat.txt").c_str(), (inputs / "PluzLeicaDat.txt").c_str(),
               (inputs / "OluzLeicaDat.txt").c_str());
  std::fclose(file);
  return script;
}

// True when the runner printed no message (every message of the job is a
// fault of the run).
bool printedNoMessage(const fs::path& printed) {
  std::FILE* file = std::fopen(printed.c_str(), "r");
  if (!file) return false;
  char line[4096];
  bool clean = true;
  while (std::fgets(line, sizeof line, file))
    if (std::string_view(line).starts_with("message: ")) clean = false;
  std::fclose(file);
  return clean;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
  std::printf(
      "N = %zu: the whole job %s; process cpu %.3f s (generating the inputs included), peak %.1f MB\n", n,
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
  // The runner built beside this program.
  std::error_code error;
  std::string runner = (fs::read_symlink("/proc/self/exe", error).parent_path() / "tessarel-batch").string();
  if (error || !fs::exists(runner)) runner.clear();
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
  std::printf(
      "the whole job (survey and resection, normalisers included) against the floor;\n"
      "N points, N observation rows, N tasks; the least of %d interleaved runs, and the\n"
      "median of the ratios of each run to the floor run made right after it (steadier\n"
      "when the machine's speed drifts)\n"
      "  plain:   single blanks, names C1, P1, N1, stations of 20 rows\n"
      "  ragged:  runs of blanks and tabs, names of 4 to 8 characters, stations of 100 rows\n"
      "  session: the job run by a Session in a process of its own\n"
      "  runner:  the job run by tessarel-batch from a script%s\n",
      repeat, runner.empty() ? " (not found beside this program: left out)" : "");
  printLoad("at the start");
  std::printf("shape   road            N     cpu   floor cpu   ratio   pair ratio       peak   floor peak\n");
  struct NamedShape {
    const char* name;
    Shape shape;
  };
  const NamedShape shapes[] = {{"plain", kPlainShape}, {"ragged", kRaggedShape}};
  enum Road { kSession, kRunner, kRoads };
  const char* const roadNames[kRoads] = {"session", "runner"};
  const int roads = runner.empty() ? 1 : kRoads;
  bool ok = true;
  std::vector<std::string> growth;
  for (const NamedShape& named : shapes) {
    std::vector<Run> programs[kRoads], floors[kRoads];
    for (std::size_t n : sizes) {
      const fs::path inputs = work / "inputs";
      fs::remove_all(inputs);
      fs::create_directories(inputs);
      const fs::path back = fs::current_path();
      fs::current_path(inputs);
      generateInputs({n, n, n}, named.shape);
      fs::current_path(back);
      const fs::path fresh = work / "picked";
      const fs::path script = writeRunnerScript(work, fresh), printed = work / "runner.out";
      Run program[kRoads], floorRun[kRoads];
      std::vector<double> pairRatios[kRoads];
      for (int i = 0; i < repeat; ++i)
        for (int road = 0; road < roads; ++road) {
          // The program writes the normalised files back over the user's, so
          // every run gets the generated files afresh, copied before it starts.
          freshCopy(inputs, fresh);
          Run p;
          if (road == kSession) {
            p = inChild(work / "program", [&] { return runProgramFresh(fresh); });
          } else {
            p = inChild(work / "program", [&] { return runRunner(runner, script, printed); });
            p.ok = p.ok && printedNoMessage(printed);
          }
          freshCopy(inputs, fresh);
          const Run f = inChild(work / "floor-run", [&] { return runFloor(floor, fresh); });
          keepBest(program[road], p, i == 0);
          keepBest(floorRun[road], f, i == 0);
          pairRatios[road].push_back(p.cpuSeconds / f.cpuSeconds);
        }
      for (int road = 0; road < roads; ++road) {
        const Run& pr = program[road];
        const Run& fr = floorRun[road];
        std::printf("%-7s %-8s %8zu  %6.3f s  %8.3f s  %5.2fx  %9.2fx  %7.1f MB  %8.1f MB%s\n", named.name,
                    roadNames[road], n, pr.cpuSeconds, fr.cpuSeconds, pr.cpuSeconds / fr.cpuSeconds,
                    median(pairRatios[road]), pr.peakMegabytes, fr.peakMegabytes,
                    pr.ok && fr.ok ? "" : "  FAILED");
        ok = ok && pr.ok && fr.ok;
        programs[road].push_back(pr);
        floors[road].push_back(fr);
      }
      std::fflush(stdout);
    }
    // The floor's own growth says how much of the program's is the
    // machine's (caches) rather than the program's.
    for (int road = 0; road < roads; ++road)
      for (std::size_t i = 1; i < sizes.size(); ++i) {
        const std::vector<Run>& p = programs[road];
        const std::vector<Run>& f = floors[road];
        char line[240];
        std::snprintf(line, sizeof line,
                      "%s, %s: %gx the size: cpu %.2fx (the floor's %.2fx), peak memory %.2fx (the floor's %.2fx)",
                      named.name, roadNames[road], double(sizes[i]) / sizes[i - 1],
                      p[i].cpuSeconds / p[i - 1].cpuSeconds, f[i].cpuSeconds / f[i - 1].cpuSeconds,
                      p[i].peakMegabytes / p[i - 1].peakMegabytes, f[i].peakMegabytes / f[i - 1].peakMegabytes);
        growth.push_back(line);
      }
  }
  for (const std::string& line : growth) std::printf("%s\n", line.c_str());
  printLoad("at the end");
  fs::remove_all(work);
  return ok;
}

}  // namespace tessarel::bench
