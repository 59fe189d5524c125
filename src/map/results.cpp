// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Reading the results of a run back from the working files: the catalog,
// the survey (its field file paired row by row with Taheo) and the
// resections (the task file paired task by task with Oluz).

#include "map/results.h"

#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/working_files.h"
#include "compute/adjustment/free_station_block.h"
#include "compute/known_points.h"
#include "formats/catalog.h"
#include "formats/catalog_reader.h"
#include "formats/coordinate_list.h"
#include "formats/field_file_reader.h"
#include "formats/fields.h"
#include "formats/source_lines.h"
#include "formats/task_file_reader.h"
#include "formats/words.h"

namespace tessarel::map {
namespace {

// True when every row of a catalog stands in the record layout the
// computations read: a right-aligned name field of 8 bytes (no blank after
// its first byte that is not a blank), then the numbers. The catalog read
// command leaves the user's own layout in ob.cat until the normaliser runs.
bool inRecordLayout(const files::Lines& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (isBlankLine(lines[i])) return false;
    const std::string_view field = firstBytes(lines[i], kNameWidth);
    const std::size_t start = field.find_first_not_of(' ');
    if (start == std::string_view::npos) continue;  // a blank name
    for (std::size_t k = start; k < field.size(); ++k)
      if (static_cast<unsigned char>(field[k]) <= ' ') return false;
  }
  return true;
}

// The control points of ob.cat: read as records when it is normalised,
// otherwise as the catalog normaliser reads the user's layout (the last
// three words of a row are X, Y and H), so that a catalog that was read but
// not yet normalised gives the points it will give once normalised.
// A record that does not read is a ReadError naming the file, the token and
// the line.
std::vector<NamedPoint> catalogRecords(const std::string& fileName) {
  files::Lines lines = files::loadLines(fileName);
  if (inRecordLayout(lines)) {
    CatalogFile catalog = readCatalog(fileName);
    if (catalog.unreadable) throw *catalog.unreadable;
    return std::move(catalog.points);
  }
  const UserFile file(fileName, std::move(lines));
  std::vector<NamedPoint> records;
  for (const SourceLine& row : catalog::reversalPass(file.lines()).rows) {
    const NamedPoint p = catalog::readRow(row, file);
    records.push_back({padLeft(p.name, kNameWidth), p.point, row.number});
  }
  return records;
}

class Reader {
 public:
  Results results;

  void readControlPoints() {
    const std::string name = working::file(working::kObCat);
    if (!files::isRegularFile(name)) return;
    // The control points come first in `points`: a catalog point's place
    // among the catalog's points is its index there.
    CatalogFile catalog{catalogRecords(name), std::nullopt};
    for (const NamedPoint& r : catalog.points)
      add(r, PointKind::Control, {}, std::string(working::kObCat), r.line);
    known_ = KnownPoints(CatalogPoints::from(std::move(catalog)));
  }

  void readSurvey() {
    const std::string listName = working::file(working::kTaheo);
    if (!files::isRegularFile(listName)) return;
    const std::vector<NamedPoint> list = readCoordinateList(listName);
    const std::string fieldName = working::file(working::kTahDat);
    if (!files::isRegularFile(fieldName)) {
      // The points without the stations that sighted them.
      for (const NamedPoint& r : list) add(r, PointKind::Surveyed, {}, std::string(working::kTaheo), r.line);
      return;
    }
    pairSurvey(FieldFileReader::open(fieldName), list, listName);
  }

  void readResections() {
    const std::string listName = working::file(working::kOluz);
    if (!files::isRegularFile(listName)) return;
    const std::vector<NamedPoint> list = readCoordinateList(listName);
    const std::string taskName = working::file(working::kOluzDat);
    if (!files::isRegularFile(taskName)) {
      for (const NamedPoint& r : list) add(r, PointKind::Resected, {}, std::string(working::kOluz), r.line);
      return;
    }
    TaskFileReader tasks = TaskFileReader::open(taskName);
    for (const NamedPoint& r : list) {
      if (tasks.atEnd()) throw disagreement(listName, r.line);
      ResectionTask task;
      try {
        task = tasks.nextTask();
      } catch (const ReadError&) {
        // The resection ended at this task with its read error: it has no record.
        throw disagreement(listName, r.line);
      }
      // Mark and reflector come from the catalog only, as the resection takes them.
      const PointIndex::Entry* mark = known_.catalog().entry(task.markName);
      const PointIndex::Entry* reflector = known_.catalog().entry(task.reflectorName);
      if (task.stationName != r.name || !mark || !reflector) throw disagreement(listName, r.line);
      const std::size_t station =
          add(r, PointKind::Resected, trim(task.markName), std::string(working::kOluz), r.line);
      results.triangles.push_back({mark->tag, reflector->tag, station});
      results.lines.push_back({mark->tag, reflector->tag, LineKind::Triangle});
      results.lines.push_back({reflector->tag, station, LineKind::Triangle});
      results.lines.push_back({station, mark->tag, LineKind::Triangle});
    }
  }

 private:
  std::size_t add(const NamedPoint& r, PointKind kind, std::string reference, std::string sourceFile,
                  std::size_t line) {
    results.points.push_back({trim(r.name), r.point, kind, std::move(reference), std::move(sourceFile), line});
    return results.points.size() - 1;
  }

  // The survey's walk over the normalised field file, read as the survey
  // reads it, its points looked up as the survey looks them up (a computed
  // point with the values of its Taheo record, its index in `points` as its
  // tag). The n-th row computed is the n-th record of Taheo. A station or
  // orientation point that cannot be found ends the walk where the survey
  // stopped; so does the end of Taheo's records, and so does a station or
  // row that does not read (the survey ended with that read error).
  void pairSurvey(FieldFileReader field, const std::vector<NamedPoint>& list, const std::string& listName) {
    std::size_t next = 0;  // the next record of Taheo
    try {
      while (!field.atEnd()) {
        const FieldStation read = field.nextStation();
        if (isFreeStation(read)) {
          // The survey put the adjusted station into Taheo before its rows;
          // a block it refused has neither.
          if (next == list.size() || list[next].name != read.nameField) {
            while (field.nextRow()) {
            }
            continue;
          }
          const NamedPoint& r = list[next++];
          // The block's rows are looked up as the survey looked them up:
          // before the station was appended.
          std::vector<FieldRow> rows;
          while (std::optional<FieldRow> row = field.nextRow()) rows.push_back(std::move(*row));
          const std::vector<bool> directionOnly = directionOnlyRows(rows, known_);
          Results::FreeStation adjusted;
          for (std::size_t i : adjustmentRows(rows, known_)) {
            const KnownPoint k = known_.find(padLeft(rows[i].nameField, kNameWidth));
            if (k.source != KnownPoint::Source::Placeholder) adjusted.known.push_back(k.tag);
          }
          const std::size_t station = add(r, PointKind::Station, trim(read.orientationNameField),
                                          std::string(working::kTahDat), read.line);
          known_.addComputed(r.name, r.point, station);
          adjusted.station = station;
          results.freeStations.push_back(std::move(adjusted));
          if (!pairFreeStationRows(list, listName, read, rows, directionOnly, station, next)) return;
          continue;
        }
        const KnownPoint stationPoint = known_.find(read.nameField);
        if (!stationPoint) break;
        const KnownPoint orientation = known_.find(read.orientationNameField);
        if (!orientation) break;
        results.points.push_back({trim(read.nameField), *stationPoint.point, PointKind::Station,
                                  trim(read.orientationNameField), std::string(working::kTahDat), read.line});
        const std::size_t station = results.points.size() - 1;
        // The placeholder is no point of the results: no line to it.
        if (orientation.source != KnownPoint::Source::Placeholder)
          results.lines.push_back({station, orientation.tag, LineKind::Orientation});

        if (!pairRows(field, list, listName, read, station, next)) return;
      }
    } catch (const ReadError&) {
      // Only the field file can fail to read here: the rows before are all
      // the survey computed.
    }
    if (next != list.size()) throw disagreement(listName, list[next].line);
  }

  // The rows of a station, each with its record of Taheo from `next` on.
  // False when the records end first (the survey stopped at that row).
  bool pairRows(FieldFileReader& field, const std::vector<NamedPoint>& list, const std::string& listName,
                const FieldStation& read, std::size_t station, std::size_t& next) {
    while (const std::optional<FieldRow> row = field.nextRow())
      if (!pairRow(list, listName, read, *row, station, next)) return false;
    return true;
  }
  // The same for a free station, whose rows the survey read whole before it
  // computed them; its directions only to known points have no record.
  bool pairFreeStationRows(const std::vector<NamedPoint>& list, const std::string& listName,
                           const FieldStation& read, const std::vector<FieldRow>& rows,
                           const std::vector<bool>& directionOnly, std::size_t station, std::size_t& next) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!directionOnly[i] && !pairRow(list, listName, read, rows[i], station, next)) return false;
    return true;
  }
  bool pairRow(const std::vector<NamedPoint>& list, const std::string& listName, const FieldStation& read,
               const FieldRow& row, std::size_t station, std::size_t& next) {
    if (next == list.size()) return false;
    const NamedPoint& r = list[next++];
    if (r.name != row.nameField) throw disagreement(listName, r.line);
    const std::size_t point =
        add(r, PointKind::Surveyed, trim(read.nameField), std::string(working::kTaheo), row.line);
    known_.addComputed(r.name, r.point, point);
    results.lines.push_back({station, point, LineKind::Sight});
    return true;
  }

  static CommandError disagreement(const std::string& listName, std::size_t line) {
    return CommandError(msg::resultsDisagree(listName, line));
  }

  KnownPoints known_;
};

}  // namespace

Results readResults() {
  Reader reader;
  reader.readControlPoints();
  reader.readSurvey();
  reader.readResections();
  return std::move(reader.results);
}

}  // namespace tessarel::map
