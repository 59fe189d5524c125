// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/gsi_blocks.h"

#include "base/errors.h"
#include "base/messages.h"
#include "formats/raw/raw_lines.h"
#include "formats/words.h"

namespace tessarel::gsi {

std::vector<Block> blocksOfLine(std::string_view line, std::size_t number, std::string_view fileName) {
  std::vector<Block> blocks;
  for (std::string_view text : splitWords(line)) {
    const bool opensBlock = text.front() == '*';
    Word word;
    try {
      word = parseWord(opensBlock ? text.substr(1) : text);
    } catch (const WordError& error) {
      throw ReadError(msg::gsiBadWord(fileName, number, text, error.what()));
    }
    word.text = std::string(text);
    // A word 11 opens a new block even in the middle of a line.
    if (blocks.empty() || opensBlock || word.index == wi::kPointName) blocks.push_back(Block{number, {}});
    blocks.back().words.push_back(std::move(word));
  }
  return blocks;
}

std::vector<Block> splitBlocks(std::string_view bytes, std::string_view fileName) {
  std::vector<Block> blocks;
  raw::forEachLine(bytes, [&](std::string_view line, std::size_t number) {
    for (Block& block : blocksOfLine(line, number, fileName)) blocks.push_back(std::move(block));
    return true;
  });
  return blocks;
}

}  // namespace tessarel::gsi
