// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Large valid inputs for the benchmark: a catalog, a field file whose
// stations chain through computed points, and a task file whose every task
// has a triangle. The same seed gives the same files.

#include <cstddef>
#include <string>

namespace tessarel::bench {

enum class Layout {
  Free,        // as a user types it: names left-aligned, single blanks
  Normalised,  // as the normalisers leave it
  Ragged,      // as files from other hands come: runs of blanks and tabs
               // between the words, before the first and after the last,
               // and blank lines of blanks and tabs between the blocks
};

// What a generated job looks like beyond its sizes.
struct Shape {
  Layout layout = Layout::Free;
  std::size_t rowsPerStation = 20;  // observation rows of a station block
  bool longNames = false;           // names of 4 to 8 characters, not C1, P1, N1
};

// The benchmark's own job, and one of the same size typed another way:
// ragged spacing, names of 4 to 8 characters, stations of 100 rows.
inline constexpr Shape kPlainShape{};
inline constexpr Shape kRaggedShape{Layout::Ragged, 100, true};

struct Sizes {
  std::size_t catalogPoints = 0;    // N
  std::size_t observationRows = 0;  // M
  std::size_t tasks = 0;            // K
};

// Writes ObCat.txt, and PluzLeicaDat.txt when rows are asked for, and
// OluzLeicaDat.txt when tasks are asked for, into the current directory.
void generateInputs(const Sizes& sizes, const Shape& shape, unsigned seed = 405);
inline void generateInputs(const Sizes& sizes, Layout layout, unsigned seed = 405) {
  generateInputs(sizes, Shape{layout}, seed);
}

}  // namespace tessarel::bench
