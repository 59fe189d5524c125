// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The reader of GSI raw data (GSI-8 and GSI-16; words in gsi_words.h).
//
// A block is the words of one line; a word 11 (the point name) and a word
// that starts with '*' (a GSI-16 block) always open a new block. Any line
// end is accepted, blanks and control bytes separate words, blank lines are
// skipped. Each block becomes one record by the words it holds:
//   sighting     any of 21, 22, 31, 32, 33: it needs 11, 21, 22 and 31 or 32;
//                87 the target height, 88 an instrument height, 81-83 the
//                instrument's coordinates of the point, 71 its code and
//                72-79 line controls
//   set-up       84, 85, 86 or 88 with 11, without sighting words
//   coordinates  81, 82 or 83 with 11, without sighting or set-up words
//   code         a block of word 41 (its data the code, 42-49 line
//                controls): the code of the next sighting that has none
//   skipped      anything else, counted in the log
// The file does not record the face; the zenith reading tells it.
// Distance-meter corrections (51, 58, 59) are said in the log: how many
// distinct words, and the first few.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::gsi {

// True when the first word of the first line that holds one is a GSI word.
bool detect(std::string_view bytes);

// The records of a GSI file. Throws ReadError naming the file, the line and
// the word or block it cannot understand: a malformed word, a sighting
// without its words, a negative distance, a point name longer than 8
// characters.
raw::RawFile read(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::gsi
