// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// GSI raw data as blocks. A block is the words of one line; a line may hold
// several blocks, because a word 11 (the point name) and a word that starts
// with '*' (a GSI-16 block) always open a new block. Any line end is
// accepted, blanks and control bytes separate words, and blank lines are
// skipped. What each block means is the reader's (gsi_reader.h).

#include <cstddef>
#include <string_view>
#include <vector>

#include "formats/raw/gsi_words.h"

namespace tessarel::gsi {

struct Block {
  std::size_t line = 0;  // line of the file, from 1
  std::vector<Word> words;
};

// The blocks of line `number` of a file. Throws ReadError naming the file,
// the line and the word that is not a GSI word.
std::vector<Block> blocksOfLine(std::string_view line, std::size_t number, std::string_view fileName);

// The blocks of a whole file, as blocksOfLine gives them line by line.
std::vector<Block> splitBlocks(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::gsi
