// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// GSI raw data as blocks and records. A block is the words of one line; a
// line may hold several blocks, because a word 11 (the point name) and a
// word that starts with '*' (a GSI-16 block) always open a new block. Any
// line end is accepted, blanks and control bytes separate words, and blank
// lines are skipped.
//
// Each block becomes one record, by the words it holds:
//   measurement   any of 21, 22, 31, 32, 33: it needs 11, 21, 22 and 31 or 32
//   station set-up   84, 85, 86 or 88 without measurement words
//   point record  81, 82 or 83 without measurement or set-up words: a point
//                 typed into the instrument
//   skipped       anything else (code and information blocks)
// Lengths are in metres and angles in decimal degrees (see gsi_words.h).

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/raw/gsi_words.h"

namespace tessarel::gsi {

struct Block {
  std::size_t line = 0;  // line of the file, from 1
  std::vector<Word> words;
};

// Splits the file's bytes into blocks. Throws ReadError naming the file, the
// line and the word that is not a GSI word.
std::vector<Block> splitBlocks(std::string_view bytes, std::string_view fileName);

struct SetUp {
  std::size_t line = 0;
  std::string name;
  std::optional<double> eastM, northM, heightM;  // 84, 85, 86
  std::optional<Length> instrumentHeight;        // 88
  bool hasCoordinates() const { return eastM || northM || heightM; }
};

struct Sighting {
  std::size_t line = 0;
  std::string name;
  Angle horizontal;  // 21
  Angle zenith;      // 22
  Length slope;      // 31, or derived from 32 and 22
  bool slopeFromLevel = false;
  std::optional<Length> reflectorHeight;   // 87
  std::optional<Length> instrumentHeight;  // 88
};

struct PointRecord {
  std::size_t line = 0;
  std::string name;
  std::optional<double> eastM, northM, heightM;  // 81, 82, 83
};

using Record = std::variant<SetUp, Sighting, PointRecord>;

struct Records {
  std::vector<Record> records;  // in file order
  std::size_t lines = 0;        // lines of the file
  std::size_t blocks = 0;
  bool gsi8 = false, gsi16 = false;  // formats met
  std::size_t skippedBlocks = 0;
  std::size_t unknownWords = 0;
  std::set<int> unknownIndices;
  std::vector<std::string> corrections;  // words 51, 58, 59 as read, each once
  std::set<char> angleUnits;             // unit digits of the angle words read
  bool feet = false;                     // a length in feet was converted
};

// Reads the records of a file. Throws ReadError naming the file, the line
// and the word or block it cannot understand, or a point name longer than 8
// characters.
Records readRecords(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::gsi
