// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Sokkia SDR33 raw data: one record a line, fixed columns of 16 characters
// after the four of the record's identifier (two digits of type, two letters
// of derivation: 02TP, 09F1). Columns from 1:
//   00NM  header; 41 angle unit (1 degrees, 2 gon, 4 mil), 42 distance unit
//         (1 metres, 2 feet), 45 coordinate order (1 N E Z, 2 E N Z)
//   01    instrument; 51 vertical angle zero (1 zenith, 2 horizon)
//   02    station: 5-20 name, 21-36 N, 37-52 E, 53-68 Z, 69-84 instrument
//         height, 85-100 code
//   03    target height 5-20
//   07    backsight: 5-20 station, 21-36 backsight, 37-52 its azimuth,
//         53-68 the circle reading there
//   08    coordinates: 5-20 name, 21-36 N, 37-52 E, 53-68 Z, 69-84 code
//   09    observation: 5-20 station, 21-36 target, 37-52 slope distance,
//         53-68 vertical, 69-84 horizontal reading, 85-100 code; derivation
//         F1 face I, F2 face II
//   10 job, 12, 13 notes; 04-06 and 11 are not needed and skipped.
// Degrees are decimal degrees; feet are international feet.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when the file opens with the "00NMSDR33" header.
bool detectSdr33(std::string_view bytes);

// The records of an SDR33 file. ReadError naming the file, the line and the
// record for a record that cannot be read.
RawFile readSdr33(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
