#pragma once
// Values shared by the survey and the resection: a point of known or computed
// position, and an angle as three numbers read from a file.

#include "formats/angles.h"

namespace tessarel {

// Plane coordinates (X north, Y east) and height, in metres.
struct Point {
  double x = 0;
  double y = 0;
  double h = 0;
};

// A circle reading or zero place as the file gives it: degrees, minutes and
// seconds, each read as its own number. Written back from these three parts.
struct DmsReading {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;

  double decimalDegrees() const { return DmsToDegrees(degrees, minutes, seconds); }
};

}  // namespace tessarel
