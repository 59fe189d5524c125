// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The control-point catalog: a header line, then one row per point with its
// name, X, Y and H in metres.
//
// The user writes it in a free layout: any header line, then rows of blank-
// or tab-separated words, the last three of which are X, Y and H; what
// stands before them is the name (none at all gives a blank name). Blank
// lines are ignored. The normalised layout, which every reader of `ob.cat`
// relies on, is the header "     N" and rows of fixed fields:
//   name 8, X 11.3, Y 12.3, H 8.3 ("  pp1111 593718.950 2324953.470 225.123").
// The add and delete commands write wider rows (name 8, X 14.3, Y 14.3,
// H 10.3) that the normaliser closing them turns into normalised rows.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/line_block.h"
#include "formats/point.h"
#include "formats/source_lines.h"

namespace tessarel::catalog {

// The header line of a normalised catalog: five blanks and the point count.
std::string headerLine(std::size_t count);
// A catalog row's name is at most 8 bytes and may be empty.
std::string normalisedRow(const NamedPoint& point);
std::string wideRow(const NamedPoint& point);

// The reversal pass: the header line with five blanks before it, then every
// line that is not blank with its words in reverse order, so that a row
// reads H, Y, X and then the name. The rows keep their line numbers.
struct Reversed {
  std::string header;
  MadeLines rows;
};
Reversed reversalPass(const LineBlock& lines);
// The lines of `obv.txt`, copied.
files::Lines textsOf(const Reversed& reversed);
// Saves them as `obv.txt` (files::saveLines).
void save(const std::string& name, const Reversed& reversed);

// Reads one reversed row. A row of fewer than three words, or whose last
// three words are not numbers, is a ReadError naming the user's file and the
// row's line. The name keeps the word order it has in the user's file and is
// cut to 8 bytes.
NamedPoint readRow(const SourceLine& reversedRow, const UserFile& file);

// The names of the rows as the user's file holds them, before any cut, each
// with its line; rows that cannot be read are passed over (the passes
// report them).
MadeLines namesOf(const Reversed& reversed, const UserFile& file);

// The normaliser's rewrite pass: appends the header and one normalised row
// per point to `out`, and, when `names` is given, the names of the rows read
// to it as namesOf gives them. At a row it cannot read it throws, `out` then
// holding the lines before that row.
void rewritePass(const Reversed& reversed, const UserFile& file, LineBlock& out, MadeLines* names = nullptr);

// The delete command's filter pass: like the rewrite pass, but writes wide
// rows and leaves out every point whose name is `name`. Returns how many
// rows it left out.
std::size_t filterPass(const Reversed& reversed, const UserFile& file, std::string_view name, LineBlock& out);

// Reads every row of the user's file as the normaliser will, throwing at
// the first it cannot read.
void checkRows(const UserFile& file);

}  // namespace tessarel::catalog
