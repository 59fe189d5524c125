// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The whole job (survey and resection through the core, normalisers
// included) side by side with the floor program, the least work the same job
// costs on this machine: both run on the same generated inputs, interleaved,
// each in a child process of its own, the fastest of several runs kept.

#include <cstddef>
#include <string>
#include <vector>

#include "generate_inputs.h"

namespace tessarel::bench {

// `floor` is the floor program, or its source (.cpp), which is compiled with
// g++ -O2 first. Each size N makes N catalog points, N observation rows and
// N tasks, in both shapes (kPlainShape, kRaggedShape). The job runs by two
// roads: a Session in a process of its own, and tessarel-batch (the one
// beside this program) running a script of the same clicks, each run paired
// with a floor run right after it. Prints CPU time and peak memory, their
// ratios to the floor's, the growth between consecutive sizes and the load
// the machine was under. Returns false when a run failed.
bool compareWithFloor(const std::string& floor, const std::vector<std::size_t>& sizes, int repeat);

// Runs the whole job once in this process on the files of the folder
// `inputs`, picked from there, in the current folder; 0 when it ran clean.
int runPickedJob(const std::string& inputs);

// Runs the whole job once in this process on N points, rows and tasks
// generated into a temporary folder, for a profiler (perf record, callgrind);
// prints the process's CPU time and peak memory. Returns 0 when it ran clean.
int runJobOnce(std::size_t n, const Shape& shape);

}  // namespace tessarel::bench
