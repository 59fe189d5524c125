// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Trimble M5 data lines of total stations: 121 bytes in fixed columns
// separated by '|' (columns from 1):
//   1-6 "For M5"   8-10 "Adr"  12-16 address
//   18-20 information type: PI1…PI0 point identification, KD and KR the
//         same for older instruments, TI/TO text
//   22-48 information block: by default 1-7 information, 11-15 code,
//         16-27 point number (the header's lines "20", "21", "22" move them)
//   50-51, 73-74, 96-97 value types; 53-66, 76-89, 99-112 values;
//   68-71, 91-94, 114-117 their units (m, ft, gon, grd, DEG, DMS, mil)
// Value types read: SD slope and HD horizontal distance, Hz horizontal
// reading, V1 zenith reading, X Y (x y, N E) coordinates and Z (h) height,
// th target and ih instrument height. A point line whose information reads
// "S" sets the instrument up on that point; a line with Hz is a sighting from
// the last set-up; a line with coordinates only is a coordinate record.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when the first non-empty lines begin "For M5|Adr ".
bool detectM5(std::string_view bytes);

// The records of an M5 file. ReadError naming the file, the line and the
// record for a record that cannot be read.
RawFile readM5(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
