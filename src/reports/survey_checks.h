// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The survey section of the control report, made from the working files the
// survey computed from: the normalised field file and the catalog copy. Each
// station and row is computed again with the survey's own functions, points
// computed before are found as the survey finds them (KnownPoints: catalog
// first, then the placeholder, then the computed points, first one of a name
// wins, as their list records them).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "compute/adjustment/free_station_block.h"
#include "compute/known_points.h"
#include "compute/survey.h"
#include "formats/fields.h"
#include "formats/field_file_reader.h"
#include "compute/accuracy.h"
#include "reports/control_settings.h"

namespace tessarel {

// The section built station by station and row by row: by the survey as it
// computes them, or by surveyChecks() below from the files. The points are
// looked up among the caller's KnownPoints, which must hold every point
// computed before the current row, each with the tag rows() - 1 had after
// its row was added here.
class SurveySection {
 public:
  // The section's lines go to `out` as they are made, the first ones (its
  // marker and the settings) at once; `fieldFileBytes`, the size of the
  // field file, sizes the table of computed points.
  SurveySection(const ControlSettings& settings, std::size_t fieldFileBytes, files::LineSink& out);

  // A station about to be computed: its heading, with its orientation and
  // the errors of both points. False, with a line naming it, when one of the
  // two is known nowhere.
  bool station(const FieldStation& read, const KnownPoints& known);
  // A free station adjusted for its rows (block.computed()): its heading,
  // the adjustment (position, errors, ellipse, redundancy, m0, each
  // observation with its residual and w, the blunder mark), and the station
  // as the computed point before its rows.
  void freeStation(const FieldStation& read, const FreeStationBlock& block);
  // The station as set up for its rows.
  const StationSetup& setup() const { return setup_; }
  // A row computed from the station: its point's a-priori error, and the
  // control shot when its point was known before.
  void row(const FieldRow& row, const SightedPoint& sighted, const KnownPoints& known);
  std::size_t rows() const { return computed_.size(); }
  // A lookup met an unreadable record of the catalog: the section stops
  // there, and finish() raises its ReadError.
  bool failed() const { return error_.has_value(); }
  // The counts of the section; the ReadError when a lookup failed.
  ControlCounts finish() &&;

 private:
  // Where a known point comes from.
  struct Known {
    const Point* point = nullptr;
    PointError error;
    // The station that computed it; the placeholder's own name for the
    // placeholder (it has no error of its own); empty for the catalog.
    std::string computedAt;
  };
  // The error of every computed point and the station that computed it, in
  // the order of the rows; a computed point's tag is its place here.
  struct Computed {
    PointError error;
    std::string station;
  };

  bool begin(const FieldStation& read, const KnownPoints& known);
  void pointLine(const std::string& name, const PointError& e);
  void controlLines(const std::string& name, const StationSetup& setup, const SightedPoint& sighted,
                    const Known& known, const std::string& orientationName);
  Known lookup(const std::string& nameField, const KnownPoints& known) const;
  bool missing(const std::string& nameField);

  ControlSettings settings_;
  StationSetup setup_;
  OrientationTurn turn_;  // of setup_
  std::string stationName_;
  std::string orientationName_;
  PointError stationError_;
  PointError orientationError_;
  std::vector<Computed> computed_;
  files::LineSink& out_;
  // The row each line is made in, reused: no allocation per line.
  Row row_;
  ControlCounts counts_;
  std::optional<ReadError> error_;
};

// Reads `fieldFile` (layout of Tah_Leica405.dat) and `catalogFile` (ob.cat):
// FileError when one cannot be opened, ReadError for a token that is not a
// number. A point found nowhere ends the section with a line naming it. A
// free station is adjusted again with the settings' errors; a refused one is
// passed over, as the survey passes over it.
ControlSection surveyChecks(const std::string& fieldFile, const std::string& catalogFile,
                            const ControlSettings& settings);

}  // namespace tessarel
