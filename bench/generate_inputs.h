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
};

struct Sizes {
  std::size_t catalogPoints = 0;    // N
  std::size_t observationRows = 0;  // M
  std::size_t tasks = 0;            // K
};

// Writes ObCat.txt, and PluzLeicaDat.txt when rows are asked for, and
// OluzLeicaDat.txt when tasks are asked for, into the current directory.
void generateInputs(const Sizes& sizes, Layout layout, unsigned seed = 405);

}  // namespace tessarel::bench
