// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/test_example.h"

#include "base/files.h"
#include "commands/embedded_data.h"

namespace tessarel::guide {
namespace {

std::vector<std::string> linesOf(std::string_view fileName) {
  const auto& all = embedded::files();
  auto it = all.find(fileName);
  return it == all.end() ? std::vector<std::string>{} : files::splitLines(it->second);
}

}  // namespace

std::vector<std::string> testCatalog() { return linesOf("ObCat.txt"); }
std::vector<std::string> testFieldFile() { return linesOf("PluzLeicaDat.txt"); }
std::vector<std::string> testTaskFile() { return linesOf("OluzLeicaDat.txt"); }
std::vector<std::string> userGuide() { return linesOf("guide.txt"); }
std::vector<std::string> sampleStatement() { return linesOf("OtchetLeica.txt"); }

}  // namespace tessarel::guide
