#pragma once
// One observation as the field file and the task file both write it: the
// sighted point's name, the horizontal circle reading ГУ, the slope
// distance, the target height and the vertical circle reading ВУ. In fixed
// columns: name 8, ГУ 4.0 3.0 3.0, slope 10.3, target 8.3, ВУ 4.0 3.0 3.0 —
// 46 characters while every value fits.

#include <string>
#include <string_view>

namespace tessarel {

class TextReader;

struct ObservationNumbers {
  double horizontalDegrees = 0, horizontalMinutes = 0, horizontalSeconds = 0;
  double slopeDistanceM = 0;
  double targetHeightM = 0;
  double verticalDegrees = 0, verticalMinutes = 0, verticalSeconds = 0;
};

// The eight numbers in the order they are written: ГУ, slope, target, ВУ.
ObservationNumbers readObservation(TextReader& reader);
// The eight numbers of a row whose words were reversed: ВУ seconds first.
ObservationNumbers readReversedObservation(TextReader& reader);

std::string observationRow(std::string_view name, const ObservationNumbers& o);

}  // namespace tessarel
