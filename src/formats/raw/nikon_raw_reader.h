// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Nikon RAW data, version 2.00 and the older layout: one record a line,
// comma-separated, opened by "CO,Nikon RAW data format V…". The header's
// comment lines declare the units ("CO,Dist Units: Metres|Feet|US Feet",
// "CO,Angle Units: Degrees|DDDMMSS|Gons|Mils", "CO,Zero VA: Zenith|Horizon",
// "CO,Zero azimuth: North|South", "CO,Coord Order: NEZ|ENZ").
//   ST,stn,(stn id),bs,(bs id),hi,bs azimuth,bs circle reading    (2.00)
//   ST,stn,bs,hi,bs azimuth,bs circle reading                     (older)
//   F1|F2,pt,ht,sd,ha,va,time         a face I or II reading; no pt: the backsight
//   BS,pt,ht,sd,ha,va,time            the backsight reading (older layout)
//   SS,pt,ht,sd,ha,va,time,code       side shot
//   CP,pt,(pt id),ht,sd,ha,va,time,code   control point (2.00; older without id)
//   UP|MP|CC|RE,pt,(pt id),N,E,Z,code     coordinates (older without id)
//   CO,text                           a note; SO stake-out and SY records are skipped
// The circle orientation of a set-up with a backsight is the backsight's
// azimuth less its circle reading.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when one of the first lines is the "CO,Nikon RAW data format" header.
bool detectNikonRaw(std::string_view bytes);

// The records of a Nikon RAW file. ReadError naming the file, the line and
// the record for a record that cannot be read.
RawFile readNikonRaw(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
