// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/survey_checks.h"

#include <optional>
#include <string>
#include <vector>

#include "app/messages.h"
#include "compute/coordinate_list.h"
#include "compute/known_points.h"
#include "compute/survey.h"
#include "formats/field_file_reader.h"
#include "formats/fields.h"
#include "formats/words.h"
#include "reports/control_shots.h"

namespace tessarel {
namespace {

constexpr double kMm = 1000;

// Where a known point comes from.
struct Known {
  const Point* point = nullptr;
  PointError error;
  // The station that computed it; the placeholder's own name for the
  // placeholder (it has no error of its own); empty for the catalog.
  std::string computedAt;
};

class SurveyChecks {
 public:
  SurveyChecks(FieldFileReader field, CatalogPoints catalog, const ControlSettings& settings)
      : field_(std::move(field)), known_(std::move(catalog)), settings_(settings) {}

  ControlSection run() {
    section_.lines.push_back(reportText(msg::kControlSurveyMarker));
    for (std::string& line : settingsLines(settings_)) section_.lines.push_back(std::move(line));
    while (!field_.atEnd())
      if (!station(field_.nextStation())) break;
    return std::move(section_);
  }

 private:
  bool station(const FieldStation& read) {
    StationSetup setup;
    const std::string& stationName = read.nameField;
    setup.instrumentHeightM = read.instrumentHeightM;
    setup.zeroPlaceDeg = read.zeroPlace.decimalDegrees();
    const std::string& orientationName = read.orientationNameField;

    const Known station = lookup(stationName);
    if (!station.point) return missing(stationName);
    const Known orientation = lookup(orientationName);
    if (!orientation.point) return missing(orientationName);
    setup.station = *station.point;
    setup.orientation = orient(setup.station, *orientation.point);

    const Dms a = DegreesToDms(setup.orientation.angleDeg);
    section_.lines.push_back(std::string(99, '-'));
    section_.lines.push_back(Row()
                                 .literal(reportText(msg::kControlStation))
                                 .name(stationName)
                                 .literal(reportText(msg::kControlOrientedOn))
                                 .name(orientationName)
                                 .literal("  A=")
                                 .number(a.degrees, 3, 0)
                                 .number(a.minutes, 3, 0)
                                 .number(a.seconds, 3, 0)
                                 .literal("  Sg=")
                                 .number(setup.orientation.distanceM, 10, 3)
                                 .literal("  mP=")
                                 .number(station.error.mP() * kMm, 6, 1)
                                 .literal("  mH=")
                                 .number(station.error.mH() * kMm, 6, 1)
                                 .literal(reportText(msg::kControlMm))
                                 .str());
    section_.lines.push_back(reportText(msg::kControlPointsHeader));

    while (const std::optional<FieldRow> fieldRow = field_.nextRow()) {
      const Observation& row = fieldRow->observation;

      const SightedPoint sighted = observe(setup, row);
      const PointError error =
          surveyPointError(setup, row, sighted, station.error, orientation.error, settings_.instrument);
      const std::string name = padLeft(fieldRow->nameField, kNameWidth);
      pointLine(name, error);
      const Known known = lookup(name);
      if (known.point) controlLines(name, setup, sighted, known, orientationName);

      known_.addComputed(name, asRecorded(sighted.point), computed_.size());
      computed_.push_back({error, stationName});
    }
    return true;
  }

  void pointLine(const std::string& name, const PointError& e) {
    Row row;
    row.name(name)
        .number(e.mX() * kMm, 8, 1)
        .number(e.mY() * kMm, 8, 1)
        .number(e.mH() * kMm, 8, 1)
        .number(e.mP() * kMm, 8, 1);
    if (e.mP() * kMm > settings_.planeLimitMm || e.mH() * kMm > settings_.heightLimitMm) {
      row.literal(reportText(msg::kControlOverLimit));
      ++section_.counts.overLimit;
    }
    section_.lines.push_back(std::move(row).str());
  }

  void controlLines(const std::string& name, const StationSetup& setup, const SightedPoint& sighted,
                    const Known& known, const std::string& orientationName) {
    const ControlShot shot = controlShot(setup, sighted, *known.point);
    const bool within = withinTolerance(shot, settings_.controlPlaneMm / kMm, settings_.controlHeightMm / kMm);
    ++section_.counts.checks;
    if (!within) ++section_.counts.overTolerance;
    const std::string source = known.computedAt.empty()
                                   ? reportText(msg::kControlByCatalog)
                                   : reportText(msg::kControlByStation) + trim(known.computedAt);
    section_.lines.push_back(
        Row()
            .literal(reportText(msg::kControlShotBy))
            .text(source, 11)
            .literal(" dX=")
            .number(shot.dX * kMm, 8, 1)
            .literal(" dY=")
            .number(shot.dY * kMm, 8, 1)
            .literal(" dH=")
            .number(shot.dH * kMm, 8, 1)
            .literal(" f=")
            .number(shot.planeM * kMm, 8, 1)
            .literal(" dA=")
            .number(shot.directionSec, 7, 1)
            .literal("\" dS=")
            .number(shot.distanceM * kMm, 8, 1)
            .literal(reportText(msg::kControlMm))
            .literal(reportText(within ? msg::kControlWithinTolerance : msg::kControlOverTolerance))
            .str());
    // A second known point of the catalog sighted from the station closes
    // its orientation.
    if (known.computedAt.empty() && name != padLeft(orientationName, kNameWidth))
      section_.lines.push_back(Row()
                                   .literal(reportText(msg::kControlOrientation))
                                   .name(name)
                                   .literal(" =")
                                   .number(shot.directionSec, 7, 1)
                                   .literal("\"")
                                   .str());
  }

  Known lookup(const std::string& nameField) const {
    const KnownPoint found = known_.find(nameField);
    Known k;
    k.point = found.point;
    if (!found || found.source == KnownPoint::Source::Catalog) return k;
    if (found.source == KnownPoint::Source::Computed) {
      const Computed& c = computed_[found.tag];
      k.error = c.error;
      k.computedAt = c.station;
    }
    if (k.computedAt.empty()) k.computedAt = nameField;
    return k;
  }

  bool missing(const std::string& nameField) {
    section_.lines.push_back(reportText(msg::kControlPointMissing) + nameField);
    return false;
  }

  FieldFileReader field_;
  KnownPoints known_;
  const ControlSettings& settings_;
  // The error of every computed point and the station that computed it, in
  // the order of the rows; a point's tag in known_ is its place here.
  struct Computed {
    PointError error;
    std::string station;
  };
  std::vector<Computed> computed_;
  ControlSection section_;
};

}  // namespace

ControlSection surveyChecks(const std::string& fieldFile, const std::string& catalogFile,
                            const ControlSettings& settings) {
  SurveyChecks checks(FieldFileReader::open(fieldFile), CatalogPoints::read(catalogFile), settings);
  return checks.run();
}

}  // namespace tessarel
