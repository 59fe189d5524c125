// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A small generator of raw files: one job of set-ups, sightings and
// coordinate records written in each instrument format, in the units the
// writer names, for reading back.

#include <string>

#include "formats/raw/raw_records.h"

namespace tessarel::raw::testing {

// A known station with a backsight in both faces and a coded side shot,
// then a free station sighting two known points.
RawFile sampleJob();

std::string writeRw5(const RawFile& job);         // US feet, DDD.MMSS
std::string writeNikonRaw(const RawFile& job);    // metres, gon
std::string writeSdr33(const RawFile& job);       // feet, decimal degrees
std::string writeGts7(const RawFile& job);        // metres, DDD.MMSS
std::string writeGeodimeter(const RawFile& job);  // metres, gon
std::string writeM5(const RawFile& job);          // metres, gon
// Metres and gon; the format holds no coordinates and marks no backsight.
std::string writeGts200(const RawFile& job);
// GSI-16 in gon (0.00001) and metres (0.01 mm); no backsight marked.
std::string writeGsi16(const RawFile& job);

// DDD.MMSSss of an angle in degrees.
std::string dmsToken(double angleDeg);

}  // namespace tessarel::raw::testing
