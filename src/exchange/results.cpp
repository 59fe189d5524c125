// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Reading the results of a run back from the working files: the catalog,
// the survey (its field file paired row by row with Taheo) and the
// resections (the task file paired task by task with Oluz).

#include "exchange/results.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/errors.h"
#include "app/files.h"
#include "app/messages.h"
#include "app/working_files.h"
#include "compute/taheo_placeholder.h"
#include "formats/catalog.h"
#include "formats/catalog_reader.h"
#include "formats/coordinate_list.h"
#include "formats/field_file_reader.h"
#include "formats/fields.h"
#include "formats/source_lines.h"
#include "formats/task_file_reader.h"
#include "formats/words.h"

namespace tessarel::exchange {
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

// Indexes of `points` by name field; the first point of a name wins, as in a
// scan from the top.
using NameIndex = std::unordered_map<std::string, std::size_t>;

class Reader {
 public:
  Results results;

  void readControlPoints() {
    const std::string name = working::file(working::kObCat);
    if (!files::isRegularFile(name)) return;
    for (const NamedPoint& r : catalogRecords(name)) {
      const std::size_t index = add(r, PointKind::Control, {}, std::string(working::kObCat), r.line);
      catalog_.try_emplace(r.name, index);
    }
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
      const auto mark = catalog_.find(task.markName);
      const auto reflector = catalog_.find(task.reflectorName);
      if (task.stationName != r.name || mark == catalog_.end() || reflector == catalog_.end())
        throw disagreement(listName, r.line);
      const std::size_t station =
          add(r, PointKind::Resected, trim(task.markName), std::string(working::kOluz), r.line);
      results.triangles.push_back({mark->second, reflector->second, station});
      results.lines.push_back({mark->second, reflector->second, LineKind::Triangle});
      results.lines.push_back({reflector->second, station, LineKind::Triangle});
      results.lines.push_back({station, mark->second, LineKind::Triangle});
    }
  }

 private:
  std::size_t add(const NamedPoint& r, PointKind kind, std::string reference, std::string sourceFile,
                  std::size_t line) {
    results.points.push_back(
        {trim(r.name), r.point, kind, std::move(reference), std::move(sourceFile), line});
    return results.points.size() - 1;
  }

  // The survey's walk over the normalised field file, read as the survey
  // reads it. The n-th row computed is the n-th record of Taheo. A station or
  // orientation point that cannot be found ends the walk where the survey
  // stopped; so does the end of Taheo's records, and so does a station or
  // row that does not read (the survey ended with that read error).
  void pairSurvey(FieldFileReader field, const std::vector<NamedPoint>& list, const std::string& listName) {
    NameIndex computed;
    std::size_t next = 0;  // the next record of Taheo
    try {
      while (!field.atEnd()) {
        const FieldStation read = field.nextStation();
        Point stationPoint, orientationPoint;
        std::size_t orientation = kNone;
        if (!lookup(read.nameField, computed, stationPoint, nullptr) ||
            !lookup(read.orientationNameField, computed, orientationPoint, &orientation)) {
          break;
        }
        results.points.push_back({trim(read.nameField), stationPoint, PointKind::Station,
                                  trim(read.orientationNameField), std::string(working::kTahDat), read.line});
        const std::size_t station = results.points.size() - 1;
        if (orientation != kNone) results.lines.push_back({station, orientation, LineKind::Orientation});

        while (const std::optional<FieldRow> row = field.nextRow()) {
          if (next == list.size()) return;  // the survey stopped at this row
          const NamedPoint& r = list[next++];
          if (r.name != row->nameField) throw disagreement(listName, r.line);
          const std::size_t point =
              add(r, PointKind::Surveyed, trim(read.nameField), std::string(working::kTaheo), row->line);
          computed.try_emplace(r.name, point);
          results.lines.push_back({station, point, LineKind::Sight});
        }
      }
    } catch (const ReadError&) {
      // Only the field file can fail to read here: the rows before are all
      // the survey computed.
    }
    if (next != list.size()) throw disagreement(listName, list[next].line);
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The catalog first, then the points computed so far (the placeholder
  // record before them). `index` receives the point's index in `points`,
  // kNone for the placeholder.
  bool lookup(const std::string& nameField, const NameIndex& computed, Point& point, std::size_t* index) const {
    auto found = catalog_.find(nameField);
    if (found == catalog_.end()) {
      if (nameField == taheo::kPlaceholderName) {
        point = taheo::kPlaceholderPoint;
        if (index) *index = kNone;
        return true;
      }
      found = computed.find(nameField);
      if (found == computed.end()) return false;
    }
    point = results.points[found->second].position;
    if (index) *index = found->second;
    return true;
  }

  static CommandError disagreement(const std::string& listName, std::size_t line) {
    return CommandError(msg::resultsDisagree(listName, line));
  }

  NameIndex catalog_;
};

}  // namespace

Results readResults() {
  Reader reader;
  reader.readControlPoints();
  reader.readSurvey();
  reader.readResections();
  return std::move(reader.results);
}

}  // namespace tessarel::exchange
