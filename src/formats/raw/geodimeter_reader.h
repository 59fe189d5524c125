// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Trimble/Geodimeter ARE and JOB files: one "label=value" a line.
//   2 station        3 instrument height   (37, 38, 39 after 2: its N, E, H)
//   5 point          6 target height (kept until changed)   4 code
//   7 horizontal reading   8 zenith reading   9 slope distance
//   11 horizontal distance  37, 38, 39 the point's N, E, H as the
//   instrument computed them
//   62 the set-up's reference object, its backsight: the 37, 38, 39 after
//   it are that point's coordinates, 21 the circle reading set on it (the
//   set-up's orientation), other readings after it are skipped; sightings of
//   that point are the backsight
//   0 and 1 notes; other labels (job, date, temperature…) are skipped.
// A point with a horizontal reading is a sighting from the last station;
// one with only coordinates is a coordinate record. The files name no
// units: angles are read as gon and lengths as metres, and the log says so.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when the first lines are all label=value lines and hold a station,
// point or reading label.
bool detectGeodimeter(std::string_view bytes);

// The records of an ARE/JOB file. ReadError naming the file, the line and
// the line's text for a line that cannot be read.
RawFile readGeodimeter(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
