// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One observation as the field file and the task file both write it: the
// sighted point's name, the horizontal circle reading ГУ, the slope
// distance, the target height and the vertical circle reading ВУ. In fixed
// columns: name 8, ГУ 4.0 3.0 3.0, slope 10.3, target 8.3, ВУ 4.0 3.0 3.0 —
// 46 characters while every value fits.

#include <string>
#include <string_view>

#include "formats/point.h"

namespace tessarel {

class Row;
class TextReader;

// One measurement row, without its name.
struct Observation {
  DmsReading horizontal;  // horizontal circle reading
  double slopeDistanceM = 0;
  double targetHeightM = 0;
  DmsReading vertical;  // vertical circle reading, a zenith distance
};

// What a resection measures on its station: the angle from the mark to
// the reflector, and the slope distance, target height and zenith reading
// to the reflector, with the station's instrument height and zero place.
struct ResectionMeasurement {
  DmsReading angle;  // beta: circle reading on the reflector, 0 on the mark
  double slopeDistanceM = 0;
  double targetHeightM = 0;  // hv, the prism pole on the reflector
  DmsReading zenith;         // Z, the vertical circle reading on the reflector
  double instrumentHeightM = 0;
  DmsReading zeroPlace;  // MO
};

// Three numbers: degrees, minutes, seconds. ReadError as TextReader::number.
DmsReading readDms(TextReader& reader);

// The eight numbers in the order they are written: ГУ, slope, target, ВУ.
// ReadError as TextReader::number.
Observation readObservation(TextReader& reader);
// The eight numbers of a row whose words were reversed: ВУ seconds first.
Observation readReversedObservation(TextReader& reader);

std::string observationRow(std::string_view name, const Observation& o);
// The same fields appended to `row`.
Row& appendObservation(Row& row, std::string_view name, const Observation& o);

}  // namespace tessarel
