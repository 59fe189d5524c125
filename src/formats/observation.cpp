// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/observation.h"

#include "formats/fields.h"
#include "formats/text_reader.h"

namespace tessarel {

DmsReading readDms(TextReader& reader) {
  DmsReading a;
  a.degrees = reader.number();
  a.minutes = reader.number();
  a.seconds = reader.number();
  return a;
}

Observation readObservation(TextReader& reader) {
  Observation o;
  o.horizontal = readDms(reader);
  o.slopeDistanceM = reader.number();
  o.targetHeightM = reader.number();
  o.vertical = readDms(reader);
  return o;
}

Observation readReversedObservation(TextReader& reader) {
  Observation o;
  o.vertical.seconds = reader.number();
  o.vertical.minutes = reader.number();
  o.vertical.degrees = reader.number();
  o.targetHeightM = reader.number();
  o.slopeDistanceM = reader.number();
  o.horizontal.seconds = reader.number();
  o.horizontal.minutes = reader.number();
  o.horizontal.degrees = reader.number();
  return o;
}

std::string observationRow(std::string_view name, const Observation& o) {
  Row row;
  appendObservation(row, name, o);
  return std::move(row).str();
}

Row& appendObservation(Row& row, std::string_view name, const Observation& o) {
  return row.name(name)
      .number(o.horizontal.degrees, 4, 0)
      .number(o.horizontal.minutes, 3, 0)
      .number(o.horizontal.seconds, 3, 0)
      .number(o.slopeDistanceM, 10, 3)
      .number(o.targetHeightM, 8, 3)
      .number(o.vertical.degrees, 4, 0)
      .number(o.vertical.minutes, 3, 0)
      .number(o.vertical.seconds, 3, 0);
}

}  // namespace tessarel
