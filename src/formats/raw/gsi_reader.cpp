// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gsi_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/fields.h"
#include "formats/raw/gsi_blocks.h"
#include "formats/raw/import_messages.h"
#include "formats/raw/raw_lines.h"
#include "formats/words.h"

namespace tessarel::gsi {
namespace {

// Distinct correction words shown in the log; the rest are counted.
constexpr std::size_t kCorrectionsShown = 5;

bool hasAny(const std::map<int, const Word*>& words, std::initializer_list<int> indices) {
  return std::any_of(indices.begin(), indices.end(), [&](int index) { return words.count(index) > 0; });
}

// What the whole file tells besides its records, for the log.
struct Tally {
  std::size_t blocks = 0;
  bool gsi8 = false, gsi16 = false;
  std::size_t skippedBlocks = 0;
  std::size_t unknownWords = 0;
  std::set<int> unknownIndices;
  std::set<std::string> corrections;
  std::vector<std::string> firstCorrections;  // the first few, in file order
  std::set<char> angleUnits;
  bool feet = false;
};

class BlockReader {
 public:
  BlockReader(const std::vector<Word>& block, std::size_t line, std::string_view fileName, Tally& tally)
      : line_(line), fileName_(fileName), tally_(tally) {
    // Of a repeated index the last word counts.
    for (const Word& word : block) words_[word.index] = &word;
  }

  bool has(int index) const { return words_.count(index) > 0; }
  const std::map<int, const Word*>& words() const { return words_; }

  ReadError blockError(std::string_view reason) const {
    return ReadError(msg::gsiBadBlock(fileName_, line_, reason));
  }
  ReadError wordError(const Word& word, std::string_view reason) const {
    return ReadError(msg::gsiBadWord(fileName_, line_, word.text, reason));
  }

  Angle angle(int index) const {
    const Word& word = *words_.at(index);
    try {
      const Angle value = angleOf(word);
      tally_.angleUnits.insert(word.unit());
      return value;
    } catch (const WordError& error) {
      throw wordError(word, error.what());
    }
  }
  Length length(int index) const {
    const Word& word = *words_.at(index);
    try {
      const Length value = lengthOf(word);
      if (value.fromFeet) tally_.feet = true;
      return value;
    } catch (const WordError& error) {
      throw wordError(word, error.what());
    }
  }
  // A distance: never below zero.
  Length distance(int index) const {
    const Length value = length(index);
    if (value.metres < 0) throw wordError(*words_.at(index), raw::msg::kNegativeDistance);
    return value;
  }
  std::optional<double> optionalMetres(int index) const {
    if (!has(index)) return std::nullopt;
    return length(index).metres;
  }
  // The point name of the word 11; names longer than a name field are refused.
  std::string name() const {
    std::string name = nameOf(*words_.at(wi::kPointName));
    if (name.size() > kNameWidth) throw blockError(msg::gsiNameTooLong(name));
    return name;
  }
  // A text word's data without the zeros that pad it; empty when absent.
  std::string text(int index) const { return has(index) ? nameOf(*words_.at(index)) : std::string(); }
  std::vector<std::string> texts(int first, int last) const {
    std::vector<std::string> out;
    for (int index = first; index <= last; ++index)
      if (has(index)) out.push_back(text(index));
    return out;
  }

 private:
  std::size_t line_;
  std::string_view fileName_;
  Tally& tally_;
  std::map<int, const Word*> words_;
};

raw::Sighting readSighting(const BlockReader& reader, std::size_t line) {
  if (!reader.has(wi::kPointName)) throw reader.blockError(msg::kGsiNoPointName);
  if (!reader.has(wi::kHorizontal)) throw reader.blockError(msg::kGsiNoHorizontal);
  if (!reader.has(wi::kZenith)) throw reader.blockError(msg::kGsiNoZenith);
  if (!reader.has(wi::kSlope) && !reader.has(wi::kLevel)) throw reader.blockError(msg::kGsiNoDistance);

  raw::Sighting s;
  s.line = line;
  s.point = reader.name();
  const Angle horizontal = reader.angle(wi::kHorizontal);
  const Angle zenith = reader.angle(wi::kZenith);
  s.horizontalDeg = horizontal.degrees;
  s.horizontalSecondsDecimals = horizontal.secondsDecimals;
  s.zenithDeg = zenith.degrees;
  s.zenithSecondsDecimals = zenith.secondsDecimals;
  const Length distance = reader.distance(reader.has(wi::kSlope) ? wi::kSlope : wi::kLevel);
  (reader.has(wi::kSlope) ? s.slopeDistanceM : s.horizontalDistanceM) = distance.metres;
  s.distanceDecimals = distance.decimals;
  if (reader.has(wi::kReflectorHeight)) {
    const Length target = reader.length(wi::kReflectorHeight);
    s.targetHeightM = target.metres;
    s.targetHeightDecimals = target.decimals;
  }
  if (reader.has(wi::kInstrumentHeight)) {
    const Length height = reader.length(wi::kInstrumentHeight);
    s.instrumentHeightM = height.metres;
    s.instrumentHeightDecimals = height.decimals;
  }
  s.eastY = reader.optionalMetres(wi::kTargetEast);
  s.northX = reader.optionalMetres(wi::kTargetNorth);
  s.heightH = reader.optionalMetres(wi::kTargetHeight);
  s.code = reader.text(71);
  s.controls = reader.texts(72, 79);
  return s;
}

class FileReader {
 public:
  explicit FileReader(std::string_view fileName) : fileName_(fileName) {}

  void line(std::string_view text, std::size_t number) {
    for (const Block& block : blocksOfLine(text, number, fileName_)) this->block(block.words, number);
  }

  raw::RawFile finish(std::size_t lines) {
    raw::RawFile file;
    file.format = "GSI";
    file.records = std::move(records_);
    const std::string_view format = tally_.gsi8 && tally_.gsi16 ? msg::kGsiFormatBoth
                                    : tally_.gsi16              ? msg::kGsiFormat16
                                                                : msg::kGsiFormat8;
    file.log.push_back(msg::gsiLogSource(fileName_, lines, tally_.blocks, format));

    std::string units;
    for (char unit : tally_.angleUnits) {
      if (!units.empty()) units += ", ";
      units += unit == '2'   ? msg::kGsiUnitGon
               : unit == '3' ? msg::kGsiUnitDecimal
               : unit == '4' ? msg::kGsiUnitSexagesimal
                             : msg::kGsiUnitMil;
    }
    file.conversions.push_back(msg::gsiLogAngleUnits(units));
    if (tally_.feet) file.conversions.emplace_back(msg::kGsiLogFeet);

    if (tally_.skippedBlocks > 0) file.log.push_back(msg::gsiLogSkippedBlocks(tally_.skippedBlocks));
    if (tally_.unknownWords > 0) {
      std::string indices;
      for (int index : tally_.unknownIndices) indices += (indices.empty() ? "" : ", ") + std::to_string(index);
      file.log.push_back(msg::gsiLogUnknownWords(tally_.unknownWords, indices));
    }
    if (!tally_.corrections.empty()) {
      std::string words;
      for (const std::string& word : tally_.firstCorrections) words += (words.empty() ? "" : " ") + word;
      if (tally_.corrections.size() > tally_.firstCorrections.size())
        file.log.push_back(raw::msg::correctionsCounted(tally_.corrections.size(), words));
      else
        file.log.push_back(msg::gsiLogCorrections(words));
    }
    return file;
  }

 private:
  void block(const std::vector<Word>& words, std::size_t line) {
    ++tally_.blocks;
    for (const Word& word : words) {
      (word.gsi16() ? tally_.gsi16 : tally_.gsi8) = true;
      const Kind kind = kindOf(word.index);
      if (kind == Kind::Unknown) {
        ++tally_.unknownWords;
        tally_.unknownIndices.insert(word.index);
      } else if (kind == Kind::Logged && tally_.corrections.insert(word.text).second &&
                 tally_.firstCorrections.size() < kCorrectionsShown) {
        tally_.firstCorrections.push_back(word.text);
      }
    }

    const BlockReader reader(words, line, fileName_, tally_);
    if (hasAny(reader.words(), {wi::kHorizontal, wi::kZenith, wi::kSlope, wi::kLevel, wi::kHeightDifference})) {
      raw::Sighting s = readSighting(reader, line);
      if (s.code.empty() && !pendingCode_.empty()) {
        s.code = std::move(pendingCode_);
        s.controls = std::move(pendingControls_);
      }
      pendingCode_.clear();
      pendingControls_.clear();
      records_.emplace_back(std::move(s));
      return;
    }
    if (!reader.has(wi::kPointName)) {
      if (reader.has(41)) {
        pendingCode_ = reader.text(41);
        pendingControls_ = reader.texts(42, 49);
      }
      ++tally_.skippedBlocks;
      return;
    }
    if (hasAny(reader.words(), {wi::kStationEast, wi::kStationNorth, wi::kStationHeight, wi::kInstrumentHeight})) {
      raw::SetUp setUp;
      setUp.line = line;
      setUp.station = reader.name();
      setUp.eastY = reader.optionalMetres(wi::kStationEast);
      setUp.northX = reader.optionalMetres(wi::kStationNorth);
      setUp.heightH = reader.optionalMetres(wi::kStationHeight);
      if (reader.has(wi::kInstrumentHeight)) {
        const Length height = reader.length(wi::kInstrumentHeight);
        setUp.instrumentHeightM = height.metres;
        setUp.instrumentHeightDecimals = height.decimals;
      }
      records_.emplace_back(std::move(setUp));
      return;
    }
    if (hasAny(reader.words(), {wi::kTargetEast, wi::kTargetNorth, wi::kTargetHeight})) {
      raw::CoordinateRecord point;
      point.line = line;
      point.point = reader.name();
      point.eastY = reader.optionalMetres(wi::kTargetEast);
      point.northX = reader.optionalMetres(wi::kTargetNorth);
      point.heightH = reader.optionalMetres(wi::kTargetHeight);
      records_.emplace_back(std::move(point));
      return;
    }
    ++tally_.skippedBlocks;
  }

  std::string_view fileName_;
  Tally tally_;
  std::vector<raw::Record> records_;
  std::string pendingCode_;
  std::vector<std::string> pendingControls_;
};

}  // namespace

bool detect(std::string_view bytes) {
  std::string_view first;
  raw::forEachLine(bytes.substr(0, raw::kDetectBytes), [&](std::string_view line, std::size_t) {
    if (!first.empty()) return false;
    const std::vector<std::string_view> words = splitWords(line);
    if (!words.empty()) first = words.front();
    return first.empty();
  });
  if (first.empty()) return false;
  if (first.front() == '*') first.remove_prefix(1);
  try {
    parseWord(first);
    return true;
  } catch (const WordError&) {
    return false;
  }
}

raw::RawFile read(std::string_view bytes, std::string_view fileName) {
  FileReader reader(fileName);
  const std::size_t lines = raw::forEachLine(bytes, [&](std::string_view line, std::size_t number) {
    reader.line(line, number);
    return true;
  });
  return reader.finish(lines);
}

}  // namespace tessarel::gsi
