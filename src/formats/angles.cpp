#include "formats/angles.h"

#include <cmath>

namespace tessarel {
namespace {

// Fraction with the sign of x: x - trunc(x).
double frac(double x) { return x - std::trunc(x); }

}  // namespace

double DmsToDegrees(double degrees, double minutes, double seconds) {
  return (seconds / 60 + minutes) / 60 + degrees;
}

Bearing DirectionAngle(double x1, double y1, double x2, double y2) {
  const double dX = x2 - x1;
  const double dY = y2 - y1;
  Bearing b;
  b.distanceM = std::sqrt(dY * dY + dX * dX);
  if (dY == 0) {
    b.angleDeg = dX < 0 ? 180 : 0;
  } else if (dX == 0) {
    b.angleDeg = dY > 0 ? 90 : 270;
  } else {
    b.angleDeg = toDegrees(std::atan(dY / dX));
    if (dX < 0)
      b.angleDeg += 180;
    else if (dY < 0)
      b.angleDeg += 360;
  }
  return b;
}

Dms DegreesToDms(double angleDeg) {
  Dms dms;
  dms.degrees = angleDeg - frac(angleDeg);
  const double minutes = frac(angleDeg) * 60;
  dms.minutes = minutes - frac(minutes);
  dms.seconds = frac(minutes) * 60;
  // A part that comes out zero is written as an unsigned 0.
  if (dms.degrees == 0) dms.degrees = 0;
  if (dms.minutes == 0) dms.minutes = 0;
  if (dms.seconds == 0) dms.seconds = 0;
  return dms;
}

}  // namespace tessarel
