// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/raw_registry.h"

#include <array>
#include <set>
#include <stdexcept>

#include "base/errors.h"
#include "base/messages.h"
#include "base/user_files.h"
#include "formats/raw/geodimeter_reader.h"
#include "formats/raw/gsi_reader.h"
#include "formats/raw/gts200_reader.h"
#include "formats/raw/gts7_reader.h"
#include "formats/raw/m5_reader.h"
#include "formats/raw/nikon_raw_reader.h"
#include "formats/raw/rw5_reader.h"
#include "formats/raw/sdr33_reader.h"
#include "formats/raw/import_messages.h"
#include "formats/words.h"

namespace tessarel::raw {
namespace {

// One row a format.
constexpr std::array kFormats{
    FormatRow{"GSI", "Leica GSI-8/GSI-16", "*.gsi *.GSI *.txt", gsi::detect, gsi::read},
    FormatRow{"SDR33", "Sokkia SDR33", "*.sdr *.SDR", detectSdr33, readSdr33},
    FormatRow{"Nikon", "Nikon RAW", "*.raw *.RAW", detectNikonRaw, readNikonRaw},
    FormatRow{"GTS7", "Topcon GTS-7/GTS-210", "*.gts *.GTS *.txt", detectGts7, readGts7},
    FormatRow{"Geodimeter", "Trimble/Geodimeter ARE/JOB", "*.are *.ARE *.job *.JOB", detectGeodimeter,
               readGeodimeter},
    FormatRow{"M5", "Trimble M5", "*.m5 *.M5 *.dat *.DAT", detectM5, readM5},
    FormatRow{"RW5", "Carlson RW5", "*.rw5 *.RW5", detectRw5, readRw5},
    FormatRow{"GTS200", "Topcon GTS-200 serial", "*.gts *.GTS *.txt", detectGts200, readGts200},
};

}  // namespace

std::span<const FormatRow> formats() { return kFormats; }

std::vector<const FormatRow*> accepting(std::string_view bytes) {
  std::vector<const FormatRow*> found;
  for (const FormatRow& format : kFormats)
    if (format.detect(bytes)) found.push_back(&format);
  return found;
}

const FormatRow& formatOf(std::string_view bytes, std::string_view fileName) {
  const std::string_view encoding = user_files::lookalikeEncoding(bytes);
  if (!encoding.empty()) throw ReadError(tessarel::msg::notPlainText(fileName, encoding));
  const std::vector<const FormatRow*> found = accepting(bytes);
  if (found.size() == 1) return *found.front();
  std::string names;
  for (const FormatRow* format : found) names += (names.empty() ? "" : ", ") + std::string(format->name);
  if (found.size() > 1) throw std::logic_error("raw formats detected together: " + names);
  for (const FormatRow& format : kFormats) names += (names.empty() ? "" : ", ") + std::string(format.title);
  throw ReadError(msg::notRecognised(fileName, names));
}

RawFile readRaw(std::string_view bytes, std::string_view fileName) {
  const FormatRow& format = formatOf(bytes, fileName);
  RawFile file = format.read(bytes, fileName);
  if (file.format.empty()) file.format = std::string(format.name);
  return file;
}

std::string dialogFilter() {
  std::string all, each;
  std::set<std::string_view> patterns;
  for (const FormatRow& format : kFormats) {
    for (std::string_view pattern : splitWords(format.patterns))
      if (patterns.insert(pattern).second) all += (all.empty() ? "" : " ") + std::string(pattern);
    each += ";;" + std::string(format.title) + " (" + std::string(format.patterns) + ")";
  }
  return std::string(msg::kFilterAll) + " (" + all + ")" + each + ";;" + std::string(msg::kFilterAnyFile);
}

}  // namespace tessarel::raw
