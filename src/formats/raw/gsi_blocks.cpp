// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gsi_blocks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "formats/angles.h"
#include "formats/fields.h"
#include "formats/words.h"

namespace tessarel::gsi {
namespace {

// The words of a block by index; of a repeated index the last one counts.
using WordMap = std::map<int, const Word*>;

class BlockReader {
 public:
  BlockReader(const Block& block, std::string_view fileName, Records& out)
      : block_(block), fileName_(fileName), out_(out) {
    for (const Word& word : block.words) words_[word.index] = &word;
  }

  bool has(int index) const { return words_.count(index) > 0; }
  const Word* find(int index) const {
    auto it = words_.find(index);
    return it == words_.end() ? nullptr : it->second;
  }

  ReadError blockError(std::string_view reason) const {
    return ReadError(msg::gsiBadBlock(fileName_, block_.line, reason));
  }
  ReadError wordError(const Word& word, std::string_view reason) const {
    return ReadError(msg::gsiBadWord(fileName_, block_.line, word.text, reason));
  }

  Angle angle(int index) const {
    const Word& word = *find(index);
    try {
      const Angle value = angleOf(word);
      out_.angleUnits.insert(word.unit());
      return value;
    } catch (const WordError& error) {
      throw wordError(word, error.what());
    }
  }
  Length length(int index) const {
    const Word& word = *find(index);
    try {
      const Length value = lengthOf(word);
      if (value.fromFeet) out_.feet = true;
      return value;
    } catch (const WordError& error) {
      throw wordError(word, error.what());
    }
  }
  std::optional<Length> optionalLength(int index) const {
    if (!has(index)) return std::nullopt;
    return length(index);
  }
  std::optional<double> optionalMetres(int index) const {
    if (!has(index)) return std::nullopt;
    return length(index).metres;
  }

  // The point name of the word 11; names longer than a name field are refused.
  std::string name() const {
    const Word& word = *find(wi::kPointName);
    std::string name = nameOf(word);
    if (name.size() > kNameWidth) throw blockError(msg::gsiNameTooLong(name));
    return name;
  }

 private:
  const Block& block_;
  std::string_view fileName_;
  Records& out_;
  WordMap words_;
};

bool hasAny(const BlockReader& reader, std::initializer_list<int> indices) {
  return std::any_of(indices.begin(), indices.end(), [&](int index) { return reader.has(index); });
}

Sighting readSighting(const Block& block, const BlockReader& reader) {
  if (!reader.has(wi::kPointName)) throw reader.blockError(msg::kGsiNoPointName);
  if (!reader.has(wi::kHorizontal)) throw reader.blockError(msg::kGsiNoHorizontal);
  if (!reader.has(wi::kZenith)) throw reader.blockError(msg::kGsiNoZenith);
  if (!reader.has(wi::kSlope) && !reader.has(wi::kLevel)) throw reader.blockError(msg::kGsiNoDistance);

  Sighting s;
  s.line = block.line;
  s.name = reader.name();
  s.horizontal = reader.angle(wi::kHorizontal);
  s.zenith = reader.angle(wi::kZenith);
  if (reader.has(wi::kSlope)) {
    s.slope = reader.length(wi::kSlope);
  } else {
    // The horizontal distance is the slope distance times the sine of the
    // zenith distance (taken positive: in face II the zenith reading is
    // above 180°).
    const Length level = reader.length(wi::kLevel);
    const double sine = std::fabs(std::sin(toRadians(s.zenith.degrees)));
    if (sine < 1e-9) throw reader.blockError(msg::kGsiZenithFlat);
    s.slope = level;
    s.slope.metres = level.metres / sine;
    s.slopeFromLevel = true;
  }
  s.reflectorHeight = reader.optionalLength(wi::kReflectorHeight);
  s.instrumentHeight = reader.optionalLength(wi::kInstrumentHeight);
  return s;
}

}  // namespace

std::vector<Block> splitBlocks(std::string_view bytes, std::string_view fileName) {
  std::vector<Block> blocks;
  const files::Lines lines = files::splitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool lineStarted = false;
    for (std::string_view text : splitWords(lines[i])) {
      const bool opensBlock = text.front() == '*';
      Word word;
      try {
        word = parseWord(opensBlock ? text.substr(1) : text);
      } catch (const WordError& error) {
        throw ReadError(msg::gsiBadWord(fileName, i + 1, text, error.what()));
      }
      word.text = std::string(text);
      // A word 11 opens a new block even in the middle of a line.
      if (!lineStarted || opensBlock || word.index == wi::kPointName) blocks.push_back(Block{i + 1, {}});
      lineStarted = true;
      blocks.back().words.push_back(std::move(word));
    }
  }
  return blocks;
}

Records readRecords(std::string_view bytes, std::string_view fileName) {
  Records out;
  out.lines = files::splitLines(bytes).size();
  const std::vector<Block> blocks = splitBlocks(bytes, fileName);
  out.blocks = blocks.size();
  for (const Block& block : blocks) {
    for (const Word& word : block.words) {
      (word.gsi16() ? out.gsi16 : out.gsi8) = true;
      const Kind kind = kindOf(word.index);
      if (kind == Kind::Unknown) {
        ++out.unknownWords;
        out.unknownIndices.insert(word.index);
      } else if (kind == Kind::Logged &&
                 std::find(out.corrections.begin(), out.corrections.end(), word.text) == out.corrections.end()) {
        out.corrections.push_back(word.text);
      }
    }

    const BlockReader reader(block, fileName, out);
    if (hasAny(reader, {wi::kHorizontal, wi::kZenith, wi::kSlope, wi::kLevel, wi::kHeightDifference})) {
      out.records.push_back(readSighting(block, reader));
      continue;
    }
    if (!reader.has(wi::kPointName)) {
      ++out.skippedBlocks;
      continue;
    }
    if (hasAny(reader, {wi::kStationEast, wi::kStationNorth, wi::kStationHeight, wi::kInstrumentHeight})) {
      SetUp setUp;
      setUp.line = block.line;
      setUp.name = reader.name();
      setUp.eastM = reader.optionalMetres(wi::kStationEast);
      setUp.northM = reader.optionalMetres(wi::kStationNorth);
      setUp.heightM = reader.optionalMetres(wi::kStationHeight);
      setUp.instrumentHeight = reader.optionalLength(wi::kInstrumentHeight);
      out.records.push_back(std::move(setUp));
      continue;
    }
    if (hasAny(reader, {wi::kTargetEast, wi::kTargetNorth, wi::kTargetHeight})) {
      PointRecord point;
      point.line = block.line;
      point.name = reader.name();
      point.eastM = reader.optionalMetres(wi::kTargetEast);
      point.northM = reader.optionalMetres(wi::kTargetNorth);
      point.heightM = reader.optionalMetres(wi::kTargetHeight);
      out.records.push_back(std::move(point));
      continue;
    }
    ++out.skippedBlocks;
  }
  return out;
}

}  // namespace tessarel::gsi
