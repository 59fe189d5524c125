// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Topcon GTS-7 raw text: one record a line, a keyword and comma-separated
// values:
//   UNITS M|F|USF,D|DMS|G|MIL   lengths and angles (default metres, DDD.MMSS)
//   STN pt,ih,code      a set-up on pt          XYZ x,y,z  coordinates of
//                                               the last STN or point record
//   BKB pt,azimuth,circle    the backsight and the circle reading set on it
//   BS pt,th            sight to the backsight  FS|SS pt,th,code  sight to a point
//   SD ha,va,sd    HD ha,hd,vd    HV ha,va      the readings of the last sight
//   CD code   the code of the last sight        PNT pt,x,y,z,code  coordinates
//   JOB, NOTE, DATE, TIME: notes; anything else is refused.
// Angles: horizontal readings clockwise, zenith readings; x north, y east.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when the first records are GTS-7 keywords with a set-up or sight.
bool detectGts7(std::string_view bytes);

// The records of a GTS-7 file. ReadError naming the file, the line and the
// record for a record that cannot be read.
RawFile readGts7(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
