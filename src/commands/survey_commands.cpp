// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "ВЫЧИСЛИТЬ в файл PluzLeica.txt": the tacheometric survey of the picked
// field file, station by station, into the listing Taheo_Leica405.lst and the
// coordinate list Taheo.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "compute/adjustment/free_station_block.h"
#include "commands/instrument_check_step.h"
#include "commands/line_work_step.h"
#include "compute/command_steps.h"
#include "compute/kept_catalog.h"
#include "compute/known_points.h"
#include "compute/survey.h"
#include "compute/survey_listing.h"
#include "compute/taheo_placeholder.h"
#include "formats/coordinate_list.h"
#include "formats/field_file_reader.h"
#include "formats/fields.h"
#include "formats/words.h"
#include "commands/control_commands.h"
#include "reports/survey_checks.h"

namespace tessarel {
namespace {

// An observation row of the normalised field file and its line end: sizes
// the tables of a run from the size of the file. Room reserved and not used
// costs no memory: large blocks are mapped by the page.
constexpr std::size_t kNormalisedRowBytes = 48;

// One pass over the normalised field file. A station and its orientation
// point are looked up as KnownPoints orders them (a computed point is known
// from the row that computes it on, with the values its Taheo record gives
// back). Each station and row also goes into the control report's section,
// when there is one to make.
class SurveyPass {
 public:
  SurveyPass(Ui& ui, FieldFileReader field, std::shared_ptr<const CatalogPoints> catalog, std::size_t expectedRows,
             std::optional<SurveySection>& checks, const FreeStationErrors& errors)
      : ui_(ui), field_(std::move(field)), known_(std::move(catalog)), checks_(checks), errors_(errors) {
    known_.reserve(expectedRows);
    records.reserve(expectedRows, expectedRows * kRecordBytes);
  }

  // True when the whole file was computed; false when it stopped at an
  // unknown point (its message shown). A read error ends it with ReadError.
  // A value that is not a finite number (from measurements or coordinates
  // far too large) stops it like a read error, naming the row.
  bool run() {
    try {
      while (!field_.atEnd())
        if (!station()) return false;
    } catch (const std::domain_error&) {
      throw ReadError(msg::valueNotFinite(field_.fileName(), rowLine_, trim(rowName_)));
    }
    return true;
  }

  // Where the listing's lines go as they are made, set before run().
  files::LineSink* listing = nullptr;
  // The records of Taheo after its count line: name, X, Y and H of every row
  // as the listing prints them.
  LineBlock records;
  std::size_t stations = 0;
  std::size_t points = 0;

 private:
  // One station block.
  bool station() {
    const FieldStation read = field_.nextStation();
    StationHeader header;
    StationSetup setup;
    rowLine_ = read.line;
    header.stationName = read.nameField;
    rowName_ = header.stationName;
    setup.instrumentHeightM = read.instrumentHeightM;
    header.zeroPlace = read.zeroPlace;
    setup.zeroPlaceDeg = header.zeroPlace.decimalDegrees();
    header.orientationName = read.orientationNameField;
    if (isFreeStation(read)) return freeStation(read);

    const Point* station = lookup(header.stationName);
    if (!station) return false;
    setup.station = *station;
    const Point* orientationPoint = lookup(header.orientationName);
    if (!orientationPoint) return false;
    header.orientationPoint = *orientationPoint;

    setup.orientation = orient(setup.station, header.orientationPoint);
    if (checks_) checks_->station(read, known_);
    ++stations;
    for (const std::string& line : stationHeaderLines(header, setup)) listing->add(line);

    while (const std::optional<FieldRow> row = field_.nextRow()) computeRow(setup, *row);
    return true;
  }

  void computeRow(const StationSetup& setup, const FieldRow& row) {
    rowLine_ = row.line;
    rowName_ = row.nameField;
    const SightedPoint sighted = observe(setup, row.observation);
    ++points;
    // The control report looks the row's point up among those computed
    // before it, so it goes first; the tag is the row's place.
    if (checks_) checks_->row(row, sighted, known_);
    known_.addComputed(padLeft(row.nameField, kNameWidth), asRecorded(sighted.point), points - 1);
    listing->add(observationLine(line_, row.nameField, row.observation, sighted).view());
    records.push_back(pointRecord(line_, row.nameField, sighted.point).view());
  }

  // A free station block (orientation `*`): its rows read first, the station
  // adjusted from those to known points, then every row computed from it. The
  // station is a computed point of its own, before its rows; a direction
  // only to a known point gives no point. A refused block is passed over with
  // its message; the survey goes on.
  bool freeStation(const FieldStation& read) {
    std::vector<FieldRow> rows;
    while (std::optional<FieldRow> row = field_.nextRow()) rows.push_back(std::move(*row));
    const FreeStationBlock block = adjustFreeStationBlock(field_.fileName(), read, rows, known_, errors_);
    for (const std::string& note : block.notes) ui_.message(note);
    if (!block.computed()) {
      ui_.message(block.refusal);
      return true;
    }
    const StationSetup setup = freeStationSetup(read, block.result);
    if (checks_) checks_->freeStation(read, block);
    ++stations;
    for (const std::string& line : freeStationHeaderLines(read.nameField, read.zeroPlace, setup))
      listing->add(line);
    ++points;
    known_.addComputed(padLeft(read.nameField, kNameWidth), asRecorded(setup.station), points - 1);
    records.push_back(pointRecord(line_, read.nameField, setup.station).view());
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!block.directionOnly[i]) computeRow(setup, rows[i]);
    return true;
  }

  const Point* lookup(const std::string& nameField) {
    if (const KnownPoint known = known_.find(nameField)) return known.point;
    ui_.message(msg::surveyPointMissing(nameField));
    return nullptr;
  }

  Ui& ui_;
  FieldFileReader field_;
  KnownPoints known_;
  std::optional<SurveySection>& checks_;
  FreeStationErrors errors_;
  // The line and name field of the station or row being computed.
  std::size_t rowLine_ = 0;
  std::string rowName_;
  // The row each line of the listing and record of Taheo is made in.
  Row line_;
};

}  // namespace

void MainCommands::computeSurvey() {
  if (!copyPickedToWorking(FileNameEdit1, msg::kPickCatalog, working::kObCat, msg::kNoObCat)) return;
  if (!copyPickedToWorking(FileNameEdit2, msg::kPickFieldFile, working::kTahDat, msg::kNoTahDat)) return;
  readCatalog();
  normaliseCatalog();
  normaliseFieldFile();

  Memo3.clear();
  FieldFileReader field = FieldFileReader::open(working::file(working::kTahDat));
  const std::size_t expectedRows = field.size() / kNormalisedRowBytes;
  const std::string taheo = working::file(working::kTaheo);
  files::saveLines(taheo, taheo::kInitialLines);
  const std::string listingFile = working::file(working::kTaheoLst);
  files::writeAll(listingFile, "");
  // The control report's section is made as the stations are computed.
  std::unique_ptr<ControlReportStream> report = ControlReportStream::open(*this, ControlPart::Survey);
  std::optional<SurveySection> checks;
  if (report) checks.emplace(report->settings(), field.size(), report->sectionLines());
  const InstrumentAccuracy instrument =
      report ? report->settings().instrument : controlSettingsOrDefaults(*this).instrument;
  SurveyPass pass(ui, std::move(field), keptIn(keptCatalog).read(working::file(working::kObCat)), expectedRows,
                  checks, {instrument.angleSec, instrument.distanceMm, instrument.distancePpm});

  // The listing is written as the stations are computed. Finishing steps,
  // also after a stop or a read error: the stations done so far stay in the
  // listing, the pane and the coordinate list.
  PassEnd end;
  files::saveStreamed(listingFile, [&](files::LineSink& listing) {
    pass.listing = &listing;
    end = runPass(pass);
    for (const std::string& line : surveyEndLines(pass.stations, pass.points)) listing.add(line);
  });
  showListing(Memo3, listingFile);
  const std::string count = countLine(pass.points);
  files::saveLines(taheo, pass.records.size() + 1,
                   [&](std::size_t i) { return i == 0 ? std::string_view(count) : pass.records[i - 1]; });

  if (end.readError) throw *end.readError;
  if (end.completed) Button6.enabled = true;
  if (end.completed) {
    if (report)
      report->finish(std::move(*checks).finish());
    else
      rewriteSurveyControl(*this);
  }
  // Last, so that nothing of the survey's own waits on it.
  buildSurveyLineWork(*this);
  checkSurveyAgainstInstrument(*this);
}

}  // namespace tessarel
