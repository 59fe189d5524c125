// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// tessarel-bench --import [BLOCKS...]: the raw import of generated GSI-16
// files (a set-up every 50 sightings, every sighting with a distance-meter
// correction word of its own), each size in a child process of its own:
// wall time, peak memory and the peak memory as a multiple of the file.

#include <cstddef>
#include <vector>

namespace tessarel::bench {

// Prints one line per size; false when an import failed.
bool runImportBench(const std::vector<std::size_t>& blocks);

}  // namespace tessarel::bench
