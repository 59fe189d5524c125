// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/survey_checks.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/messages.h"
#include "compute/adjustment/free_station_messages.h"
#include "formats/coordinate_list.h"
#include "compute/known_points.h"
#include "compute/listing_fields.h"
#include "compute/survey.h"
#include "formats/field_file_reader.h"
#include "formats/fields.h"
#include "formats/words.h"
#include "reports/control_shots.h"
#include "reports/report_angles.h"

namespace tessarel {
namespace {

constexpr double kMm = 1000;

// A row of the normalised field file with its line end, and the bytes of its
// line in the section, recoded for the pane: size the section's lines from
// the size of the file. Room reserved and not used costs no memory.
constexpr std::size_t kNormalisedRowBytes = 48;
constexpr std::size_t kSectionRowBytes = 64;

FreeStationErrors errorsOf(const ControlSettings& settings) {
  return {settings.instrument.angleSec, settings.instrument.distanceMm, settings.instrument.distancePpm};
}

}  // namespace

SurveySection::SurveySection(const ControlSettings& settings, std::size_t fieldFileBytes, files::LineSink& out)
    : settings_(settings), out_(out) {
  computed_.reserve(fieldFileBytes / kNormalisedRowBytes + 1);
  out_.add(reportText(msg::kControlSurveyMarker));
  for (const std::string& line : settingsLines(settings_)) out_.add(line);
}

bool SurveySection::station(const FieldStation& read, const KnownPoints& known) {
  if (error_) return true;  // the section is not made (see finish)
  try {
    return begin(read, known);
  } catch (const ReadError& error) {
    error_ = error;
    return true;
  }
}

bool SurveySection::begin(const FieldStation& read, const KnownPoints& known) {
  StationSetup& setup = setup_;
  stationName_ = read.nameField;
  const std::string& stationName = stationName_;
  setup.instrumentHeightM = read.instrumentHeightM;
  setup.zeroPlaceDeg = read.zeroPlace.decimalDegrees();
  orientationName_ = read.orientationNameField;
  const std::string& orientationName = orientationName_;

  const Known station = lookup(stationName, known);
  if (!station.point) return missing(stationName);
  const Known orientation = lookup(orientationName, known);
  if (!orientation.point) return missing(orientationName);
  setup.station = *station.point;
  setup.orientation = orient(setup.station, *orientation.point);
  turn_ = orientationTurn(setup);

  out_.add(ruleLine());
  row_.clear()
      .literal(reportText(msg::kControlStation))
      .name(stationName)
      .literal(reportText(msg::kControlOrientedOn))
      .name(orientationName)
      .literal("  A=");
  reports::carriedDms(row_, setup.orientation.angleDeg, 3)
      .literal("  Sg=")
      .number(setup.orientation.distanceM, 10, 3)
      .literal("  mP=")
      .number(station.error.mP() * kMm, 6, 1)
      .literal("  mH=")
      .number(station.error.mH() * kMm, 6, 1)
      .literal(reportText(msg::kControlMm));
  out_.add(row_.view());
  out_.add(reportText(msg::kControlPointsHeader));
  stationError_ = station.error;
  orientationError_ = orientation.error;
  return true;
}

namespace {

// An angle with its seconds to 0.1", carried: 203 07 00.0.
std::string dmsText(double angleDeg) {
  const Dms a = DegreesToDmsRounded(angleDeg, 1);
  const auto zeroPadded = [](std::string text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
  };
  return padLeft(fixedText(a.degrees, 0), 3) + ' ' + zeroPadded(fixedText(a.minutes, 0), 2) + ' ' +
         zeroPadded(fixedText(a.seconds, 1), 4);
}

}  // namespace

void SurveySection::freeStation(const FieldStation& read, const FreeStationBlock& block) {
  if (error_) return;
  const FreeStationResult& r = block.result;
  setup_ = freeStationSetup(read, r);
  turn_ = orientationTurn(setup_);
  stationName_ = read.nameField;
  orientationName_ = read.orientationNameField;
  const double mh = settings_.instrument.heightMm / 1000;
  stationError_ =
      PointError{r.mXM * r.mXM, r.covarianceXYM2, r.mYM * r.mYM, r.mHM ? *r.mHM * *r.mHM : 2 * mh * mh};
  orientationError_ = PointError{};

  out_.add(ruleLine());
  out_.add(row_.clear()
               .literal(reportText(msg::kControlFreeStation))
               .name(stationName_)
               .literal("  X=")
               .number(r.station.x, 12, 3)
               .literal(" Y=")
               .number(r.station.y, 12, 3)
               .literal(" H=")
               .number(r.station.h, 9, 3)
               .literal("  A=")
               .literal(dmsText(r.orientationDeg))
               .view());
  Row& errors = row_.clear();
  errors.literal(reportText(msg::kControlFreeErrors))
      .number(r.mXM * kMm, 6, 1)
      .literal(" mY=")
      .number(r.mYM * kMm, 6, 1)
      .literal(" mH=");
  if (r.mHM)
    errors.number(*r.mHM * kMm, 6, 1);
  else
    errors.text("-", 6);
  out_.add(errors.literal(" mP=").number(r.mPM * kMm, 6, 1).view());
  out_.add(row_.clear()
               .literal(reportText(msg::kControlFreeEllipse))
               .number(r.ellipseMajorM * kMm, 6, 1)
               .literal(" b=")
               .number(r.ellipseMinorM * kMm, 6, 1)
               .literal(reportText(msg::kControlFreeEllipseDirection))
               .literal(dmsText(r.ellipseDirectionDeg))
               .view());
  Row& redundancy = row_.clear();
  redundancy.literal(reportText(msg::kControlFreeRedundancy)).number(r.redundancy, 3, 0);
  if (r.sigma0) redundancy.literal("  m0 = ").literal(fixedText(*r.sigma0, 3));
  out_.add(redundancy.view());
  out_.add(reportText(msg::kControlFreeObservationsHeader));
  for (const FreeStationObservation& o : r.observations) {
    Row& line = row_.clear();
    line.text(block.setup.sightings[o.sighting].target, 10);
    if (o.kind == FreeStationObservationKind::Direction) {
      line.literal(reportText(msg::kControlFreeDirection))
          .text(dmsText(o.observed), 14)
          .text(dmsText(o.adjusted), 14)
          .number(o.residual, 9, 1)
          .literal(reportText(msg::kControlFreeSeconds));
    } else {
      line.literal(reportText(msg::kControlFreeDistance))
          .number(o.observed, 13, 3)
          .number(o.adjusted, 14, 3)
          .number(o.residual, 9, 1)
          .literal(reportText(msg::kControlFreeMm));
    }
    if (o.w)
      line.number(*o.w, 8, 2);
    else
      line.text("-", 8);
    if (o.blunder) line.literal(reportText(msg::kControlFreeBlunder));
    out_.add(line.view());
  }
  out_.add(reportText(msg::kControlPointsHeader));
  // The station is a computed point of its own, before its rows.
  computed_.push_back({stationError_, stationName_});
}

void SurveySection::row(const FieldRow& fieldRow, const SightedPoint& sighted, const KnownPoints& known) {
  if (error_) return;
  try {
    const Observation& row = fieldRow.observation;
    const PointError error =
        surveyPointError(setup_, turn_, row, sighted, stationError_, orientationError_, settings_.instrument);
    const std::string name = padLeft(fieldRow.nameField, kNameWidth);
    pointLine(name, error);
    const Known found = lookup(name, known);
    if (found.point) controlLines(name, setup_, sighted, found, orientationName_);
    computed_.push_back({error, stationName_});
  } catch (const ReadError& e) {
    error_ = e;
  }
}

ControlCounts SurveySection::finish() && {
  if (error_) throw *error_;
  return counts_;
}

void SurveySection::pointLine(const std::string& name, const PointError& e) {
  Row& row = row_.clear();
  row.name(name)
      .number(e.mX() * kMm, 8, 1)
      .number(e.mY() * kMm, 8, 1)
      .number(e.mH() * kMm, 8, 1)
      .number(e.mP() * kMm, 8, 1);
  if (e.mP() * kMm > settings_.planeLimitMm || e.mH() * kMm > settings_.heightLimitMm) {
    row.literal(reportText(msg::kControlOverLimit));
    ++counts_.overLimit;
  }
  out_.add(row.view());
}

void SurveySection::controlLines(const std::string& name, const StationSetup& setup, const SightedPoint& sighted,
                  const Known& known, const std::string& orientationName) {
  const ControlShot shot = controlShot(setup, sighted, *known.point);
  const bool within = withinTolerance(shot, settings_.controlPlaneMm / kMm, settings_.controlHeightMm / kMm);
  ++counts_.checks;
  if (!within) ++counts_.overTolerance;
  const std::string source = known.computedAt.empty()
                                 ? reportText(msg::kControlByCatalog)
                                 : reportText(msg::kControlByStation) + trim(known.computedAt);
  out_.add(
      row_.clear()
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
          .view());
  // A second known point of the catalog sighted from the station closes
  // its orientation.
  if (known.computedAt.empty() && name != padLeft(orientationName, kNameWidth))
    out_.add(row_.clear()
                                 .literal(reportText(msg::kControlOrientation))
                                 .name(name)
                                 .literal(" =")
                                 .number(shot.directionSec, 7, 1)
                                 .literal("\"")
                                 .view());
}

SurveySection::Known SurveySection::lookup(const std::string& nameField, const KnownPoints& known) const {
  const KnownPoint found = known.find(nameField);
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

bool SurveySection::missing(const std::string& nameField) {
  out_.add(reportText(msg::kControlPointMissing) + nameField);
  return false;
}


namespace {

// The row being checked, for a message that names it.
struct CheckedRow {
  std::string file;
  std::size_t line = 0;
  std::string name;
};

ControlSection checkedSurvey(const std::string& fieldFile, const std::string& catalogFile,
                             const ControlSettings& settings, CheckedRow& at) {
  FieldFileReader field = FieldFileReader::open(fieldFile);
  at.file = field.fileName();
  KnownPoints known(CatalogPoints::read(catalogFile));
  ControlSection made;
  const std::size_t rows = field.size() / kNormalisedRowBytes + 1;
  made.lines.reserve(rows + 16, rows * kSectionRowBytes);
  SectionLines lines(made.lines);
  SurveySection section(settings, field.size(), lines);
  while (!field.atEnd()) {
    const FieldStation read = field.nextStation();
    at.line = read.line;
    at.name = read.nameField;
    if (isFreeStation(read)) {
      std::vector<FieldRow> blockRows;
      while (std::optional<FieldRow> row = field.nextRow()) blockRows.push_back(std::move(*row));
      const FreeStationBlock block =
          adjustFreeStationBlock(field.fileName(), read, blockRows, known, errorsOf(settings));
      if (!block.computed()) continue;
      section.freeStation(read, block);
      known.addComputed(padLeft(read.nameField, kNameWidth), asRecorded(block.result.station), section.rows() - 1);
      for (std::size_t i = 0; i < blockRows.size(); ++i) {
        if (block.directionOnly[i]) continue;
        const FieldRow& row = blockRows[i];
        at.line = row.line;
        at.name = row.nameField;
        const SightedPoint sighted = observe(section.setup(), row.observation);
        section.row(row, sighted, known);
        if (section.failed()) break;
        known.addComputed(padLeft(row.nameField, kNameWidth), asRecorded(sighted.point), section.rows() - 1);
      }
      if (section.failed()) break;
      continue;
    }
    if (!section.station(read, known) || section.failed()) break;
    while (const std::optional<FieldRow> row = field.nextRow()) {
      at.line = row->line;
      at.name = row->nameField;
      const SightedPoint sighted = observe(section.setup(), row->observation);
      section.row(*row, sighted, known);
      if (section.failed()) break;
      known.addComputed(padLeft(row->nameField, kNameWidth), asRecorded(sighted.point), section.rows() - 1);
    }
    if (section.failed()) break;
  }
  made.counts = std::move(section).finish();
  return made;
}

}  // namespace

ControlSection surveyChecks(const std::string& fieldFile, const std::string& catalogFile,
                            const ControlSettings& settings) {
  CheckedRow at;
  try {
    return checkedSurvey(fieldFile, catalogFile, settings, at);
  } catch (const std::domain_error&) {
    // A value that is not a finite number (from coordinates or measurements
    // far too large) names its row, as the survey does.
    throw ReadError(msg::valueNotFinite(at.file, at.line, trim(at.name)));
  }
}

}  // namespace tessarel
