// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One checksum per output of a job: every file the survey, the resection and
// their statements leave in the working folder (listings, coordinate lists,
// normalised copies, statements, the control report) and the text of every
// pane. Two builds that print the same lines wrote the same bytes.

#include <cstdio>
#include <string>

#include "generate_inputs.h"

namespace tessarel::bench {

// Runs the whole job in a fresh folder on the test example and on generated
// inputs of `sizes` in both shapes (kPlainShape, kRaggedShape), and prints "<case> <output> <fnv1a64>"
// lines, sorted by output name, to `out`. Returns false when a command
// reported a message (the job did not run through).
bool printOutputChecksums(const Sizes& sizes, std::FILE* out);

}  // namespace tessarel::bench
