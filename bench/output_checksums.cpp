// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "output_checksums.h"

#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "commands/session.h"
#include "base/ui.h"
#include "silent_ui.h"
#include "commands/test_example.h"
#include "commands/tf_control.h"

namespace tessarel::bench {
namespace {

// FNV-1a, 64 bits.
struct Fnv {
  std::uint64_t h = 14695981039346656037ull;
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      h ^= c;
      h *= 1099511628211ull;
    }
  }
};

std::uint64_t paneChecksum(const Widget& pane) {
  Fnv f;
  for (std::string_view line : pane.lines) {
    f.add(line);
    f.add("\n");
  }
  return f.h;
}

void addFiles(const std::string& step, std::vector<std::pair<std::string, std::uint64_t>>& sums) {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    Fnv f;
    f.add(files::readAll(entry.path().string()));
    sums.emplace_back(step + " file:" + entry.path().filename().string(), f.h);
  }
}

// Survey, its statement and Word copy, resection, its statement and Word
// copy, in the order a user clicks them; every file after each click (a
// statement replaces its listing), then every pane.
bool runJob(const std::string& caseName, std::FILE* out) {
  SilentUi ui;
  Session session(ui, '.');
  MainCommands& w = session.fMain;
  w.FileNameEdit1.text = "ObCat.txt";
  w.FileNameEdit2.text = "PluzLeicaDat.txt";
  w.FileNameEdit3.text = "OluzLeicaDat.txt";
  std::vector<std::pair<std::string, std::uint64_t>> sums;
  const std::pair<const char*, Widget*> steps[] = {
      {"1-Button3", &w.Button3},   {"2-Button6", &w.Button6},   {"3-Button12", &w.Button12},
      {"4-Button16", &w.Button16}, {"5-Button17", &w.Button17}, {"6-Button19", &w.Button19},
  };
  for (const auto& [step, button] : steps) {
    session.click(*button);
    addFiles(step, sums);
  }
  const bool ok = ui.messages.empty();
  for (const std::string& text : ui.messages) std::fprintf(stderr, "%s: message: %s\n", caseName.c_str(), text.c_str());
  const std::pair<const char*, const Widget*> panes[] = {
      {"pane:Memo1", &w.Memo1}, {"pane:Memo2", &w.Memo2}, {"pane:Memo3", &w.Memo3},
      {"pane:Memo4", &w.Memo4}, {"pane:Memo5", &w.Memo5},
  };
  for (const auto& [name, pane] : panes) sums.emplace_back(std::string("7-end ") + name, paneChecksum(*pane));
  if (w.fControl) sums.emplace_back("7-end pane:fControl.Memo1", paneChecksum(w.fControl->Memo1));
  std::sort(sums.begin(), sums.end());
  for (const auto& [name, sum] : sums) std::fprintf(out, "%s %s %016" PRIx64 "\n", caseName.c_str(), name.c_str(), sum);
  return ok;
}

template <typename Prepare>
bool inFreshFolder(const std::string& caseName, Prepare prepare, std::FILE* out) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tessarel-checksums-" + std::to_string(::getpid()) + "-" + caseName);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto back = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  prepare();
  const bool ok = runJob(caseName, out);
  std::filesystem::current_path(back);
  std::filesystem::remove_all(folder);
  return ok;
}

}  // namespace

bool printOutputChecksums(const Sizes& sizes, std::FILE* out) {
  bool ok = inFreshFolder(
      "example",
      [] {
        files::saveLines("ObCat.txt", guide::testCatalog());
        files::saveLines("PluzLeicaDat.txt", guide::testFieldFile());
        files::saveLines("OluzLeicaDat.txt", guide::testTaskFile());
      },
      out);
  ok = inFreshFolder("generated", [&] { generateInputs(sizes, kPlainShape); }, out) && ok;
  ok = inFreshFolder("ragged", [&] { generateInputs(sizes, kRaggedShape); }, out) && ok;
  return ok;
}

}  // namespace tessarel::bench
