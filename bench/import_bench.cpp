// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "import_bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "commands/session.h"
#include "silent_ui.h"

namespace tessarel::bench {
namespace {

struct ImportResult {
  double wallSeconds = 0;
  double peakMegabytes = 0;
  double fileMegabytes = 0;
  bool ok = false;
};

std::string word(const char* head, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%c%016lld", head, value < 0 ? '-' : '+', value < 0 ? -value : value);
  return text;
}

std::string generatedGsi(std::size_t blocks) {
  std::string out;
  out.reserve(blocks * 150);
  for (std::size_t i = 0; i < blocks; ++i) {
    if (i % 50 == 0)
      out += word("*110001", static_cast<long long>(900000 + i / 50)) + " " + word("84..10", 2000000) + " " +
             word("85..10", 1000000) + " " + word("86..10", 100000) + " " + word("88..10", 1500) + "\r\n";
    out += word("*110001", static_cast<long long>(i + 1)) + " " +
           word("21.104", static_cast<long long>(i % 360) * 100000) + " " + word("22.104", 9000000) + " " +
           word("31..00", 10000 + static_cast<long long>(i % 90000)) + " " + word("87..10", 1500) + " " +
           word("51....", static_cast<long long>(i)) + "\r\n";
  }
  return out;
}

ImportResult measure(std::size_t blocks) {
  const auto folder = std::filesystem::temp_directory_path() / ("tessarel-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  {
    const std::string bytes = generatedGsi(blocks);
    files::writeAll("job.gsi", bytes);
  }
  ImportResult r;
  r.fileMegabytes = static_cast<double>(std::filesystem::file_size("job.gsi")) / (1024.0 * 1024.0);
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  SilentUi ui;
  Session session(ui, '.');
  const auto start = std::chrono::steady_clock::now();
  session.command([&] { session.fMain.importRaw("job.gsi", "ST1"); });
  const auto end = std::chrono::steady_clock::now();
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  r.wallSeconds = std::chrono::duration<double>(end - start).count();
  r.peakMegabytes = static_cast<double>(after.ru_maxrss - before.ru_maxrss) / 1024.0;
  r.ok = std::filesystem::exists("PluzLeicaDat.txt");
  if (!r.ok)
    for (const std::string& text : ui.messages) std::fprintf(stderr, "    message: %s\n", text.c_str());
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return r;
}

}  // namespace

bool runImportBench(const std::vector<std::size_t>& blocks) {
  std::printf("import     blocks        wall   file MB  added peak MB  x file\n");
  bool ok = true;
  for (std::size_t n : blocks) {
    int ends[2];
    if (::pipe(ends) != 0) return false;
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      const ImportResult r = measure(n);
      const bool written = ::write(ends[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
      std::_Exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    ImportResult r;
    if (::read(ends[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r.ok = false;
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::printf("import     %7zu  %8.3f s %8.1f %14.1f %7.1f%s\n", n, r.wallSeconds, r.fileMegabytes,
                r.peakMegabytes, r.fileMegabytes > 0 ? r.peakMegabytes / r.fileMegabytes : 0.0,
                r.ok ? "" : "  FAILED");
    ok = ok && r.ok;
  }
  return ok;
}

}  // namespace tessarel::bench
