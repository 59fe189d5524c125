// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The lines of the resection listing Oluz_Leica405.lst: a block of six lines
// per resected station, 99 columns while the values fit, with the X, Y and H
// columns ending at 78, 90 and 99 as in the survey listing; then "--" and the
// count. Lines are bytes in Windows-1251.

#include <cstddef>
#include <string>
#include <vector>

#include "base/files.h"
#include "compute/resection.h"
#include "formats/task_file_reader.h"
#include "formats/point.h"

namespace tessarel {

// Adds the six lines of a station's block to the listing.
void addResectionBlock(files::LineSink& listing, const ResectionTask& task, const Point& mark,
                       const Point& reflector, const ResectedStation& result);

// Which line of a block holds the station (the sixth).
inline constexpr std::size_t kStationLineOfBlock = 5;

// "--" and "Определено Точек:" with the count.
std::vector<std::string> resectionClosingLines(std::size_t stations);


}  // namespace tessarel
