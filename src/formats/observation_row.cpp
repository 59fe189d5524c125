#include "formats/observation_row.h"

#include "formats/fields.h"
#include "formats/text_reader.h"

namespace tessarel {

ObservationNumbers readObservation(TextReader& reader) {
  ObservationNumbers o;
  o.horizontalDegrees = reader.number();
  o.horizontalMinutes = reader.number();
  o.horizontalSeconds = reader.number();
  o.slopeDistanceM = reader.number();
  o.targetHeightM = reader.number();
  o.verticalDegrees = reader.number();
  o.verticalMinutes = reader.number();
  o.verticalSeconds = reader.number();
  return o;
}

ObservationNumbers readReversedObservation(TextReader& reader) {
  ObservationNumbers o;
  o.verticalSeconds = reader.number();
  o.verticalMinutes = reader.number();
  o.verticalDegrees = reader.number();
  o.targetHeightM = reader.number();
  o.slopeDistanceM = reader.number();
  o.horizontalSeconds = reader.number();
  o.horizontalMinutes = reader.number();
  o.horizontalDegrees = reader.number();
  return o;
}

std::string observationRow(std::string_view name, const ObservationNumbers& o) {
  return Row()
      .name(name)
      .number(o.horizontalDegrees, 4, 0)
      .number(o.horizontalMinutes, 3, 0)
      .number(o.horizontalSeconds, 3, 0)
      .number(o.slopeDistanceM, 10, 3)
      .number(o.targetHeightM, 8, 3)
      .number(o.verticalDegrees, 4, 0)
      .number(o.verticalMinutes, 3, 0)
      .number(o.verticalSeconds, 3, 0)
      .str();
}

}  // namespace tessarel
