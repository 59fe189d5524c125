// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Carlson RW5 raw data: one record a line, comma-separated fields, each
// field a one- or two-letter header and its value ("OC,OP1,N 5000.0,
// E 5000.0,EL100.0,--CP"); a note after "--" runs to the end of the line.
//   MO  units: AU angle unit (0 DDD.MMSS, 1 gon), UN distance unit (0 feet,
//       1 metre, 2 US feet), AD azimuth direction (0 north, 1 south)
//   OC  set-up on OP with its N, E, EL      LS  HI instrument, HR rod height
//   BK  backsight BP from OP: BS the azimuth, BC the circle reading there
//   SS, TR sightings; BD, BR backsight face I and II; FD, FR foresight face
//       I and II: FP point, AR (or AL) reading, ZE zenith (or VA elevation
//       angle), SD slope (or HD horizontal) distance
//   SP  a stored point: PN, N, E, EL      JB job, "--" a note line
// A file without MO is read with the format's defaults (feet, DDD.MMSS), and
// the log says so.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when the first records of `bytes` are RW5 records with a job, mode,
// set-up or stored-point record among them.
bool detectRw5(std::string_view bytes);

// The records of an RW5 file. ReadError naming the file, the line and the
// record for a record that cannot be read.
RawFile readRw5(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
