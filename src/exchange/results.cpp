// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Reading the results of a run back from the working files: the catalog,
// the survey (its field file paired row by row with Taheo) and the
// resections (the task file paired task by task with Oluz).

#include "exchange/results.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "app/errors.h"
#include "app/files.h"
#include "app/messages.h"
#include "app/working_files.h"
#include "compute/taheo_placeholder.h"
#include "formats/catalog.h"
#include "formats/fields.h"
#include "formats/source_lines.h"
#include "formats/text_reader.h"
#include "formats/words.h"

namespace tessarel::exchange {
namespace {

// A record of a coordinate list or of the catalog: name field, X, Y, H.
struct Record {
  std::string nameField;
  Point point;
  std::size_t line = 0;
};

// The records after the count line, each to the end of its line, as the
// computations read them. A record that does not read is a ReadError naming
// the file, the token and the line.
std::vector<Record> readRecords(const std::string& fileName) {
  TextReader reader = TextReader::open(fileName);
  std::vector<Record> records;
  reader.nextLine();  // the count line
  while (!reader.eof()) {
    Record r;
    r.line = reader.lineNumber();
    r.nameField = reader.nameField();
    r.point.x = reader.number();
    r.point.y = reader.number();
    r.point.h = reader.number();
    reader.nextLine();
    records.push_back(std::move(r));
  }
  return records;
}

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
std::vector<Record> catalogRecords(const std::string& fileName) {
  files::Lines lines = files::loadLines(fileName);
  if (inRecordLayout(lines)) return readRecords(fileName);
  const UserFile file(fileName, std::move(lines));
  std::vector<Record> records;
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

  void readCatalog() {
    const std::string name = working::file(working::kObCat);
    if (!files::isRegularFile(name)) return;
    for (Record& r : catalogRecords(name)) {
      const std::size_t index = add(r, PointKind::Control, {}, std::string(working::kObCat), r.line);
      catalog_.try_emplace(r.nameField, index);
    }
  }

  void readSurvey() {
    const std::string listName = working::file(working::kTaheo);
    if (!files::isRegularFile(listName)) return;
    const std::vector<Record> list = readRecords(listName);
    const std::string fieldName = working::file(working::kTahDat);
    if (!files::isRegularFile(fieldName)) {
      // The points without the stations that sighted them.
      for (const Record& r : list) add(r, PointKind::Surveyed, {}, std::string(working::kTaheo), r.line);
      return;
    }
    pairSurvey(TextReader::open(fieldName), list, listName);
  }

  void readResections() {
    const std::string listName = working::file(working::kOluz);
    if (!files::isRegularFile(listName)) return;
    const std::vector<Record> list = readRecords(listName);
    const std::string taskName = working::file(working::kOluzDat);
    if (!files::isRegularFile(taskName)) {
      for (const Record& r : list) add(r, PointKind::Resected, {}, std::string(working::kOluz), r.line);
      return;
    }
    TextReader tasks = TextReader::open(taskName);
    for (const Record& r : list) {
      if (tasks.eof()) throw disagreement(listName, r.line);
      const std::string markName = tasks.nameField();
      tasks.nextLine();
      const std::string reflectorName = tasks.nameField();
      tasks.nextLine();
      const std::string stationName = tasks.nameField();
      tasks.nextLine();
      if (!tasks.eof()) tasks.nextLine();  // the empty line between tasks
      const auto mark = catalog_.find(markName);
      const auto reflector = catalog_.find(reflectorName);
      if (stationName != r.nameField || mark == catalog_.end() || reflector == catalog_.end())
        throw disagreement(listName, r.line);
      const std::size_t station = add(r, PointKind::Resected, trim(markName), std::string(working::kOluz), r.line);
      results.triangles.push_back({mark->second, reflector->second, station});
      results.lines.push_back({mark->second, reflector->second, LineKind::Triangle});
      results.lines.push_back({reflector->second, station, LineKind::Triangle});
      results.lines.push_back({station, mark->second, LineKind::Triangle});
    }
  }

 private:
  std::size_t add(const Record& r, PointKind kind, std::string reference, std::string sourceFile,
                  std::size_t line) {
    results.points.push_back(
        {trim(r.nameField), r.point, kind, std::move(reference), std::move(sourceFile), line});
    return results.points.size() - 1;
  }

  // The survey's walk over the normalised field file: a station block is
  // its name line, the line of i and МО, the orientation line, then rows up
  // to an empty line. The n-th row computed is the n-th record of Taheo. A
  // station or orientation point that cannot be found ends the walk where
  // the survey stopped; so does the end of Taheo's records.
  void pairSurvey(TextReader field, const std::vector<Record>& list, const std::string& listName) {
    NameIndex computed;
    std::size_t next = 0;  // the next record of Taheo
    std::string lastName = "(start)";
    while (!field.eof()) {
      if (lastName.empty()) field.nextLine();
      const std::size_t stationLine = field.lineNumber();
      const std::string stationName = field.nameField();
      field.nextLine();
      field.nextLine();  // i and МО
      const std::string orientationName = field.nameField();
      field.nextLine();

      Point stationPoint, orientationPoint;
      std::size_t orientation = kNone;
      if (!lookup(stationName, computed, stationPoint, nullptr) ||
          !lookup(orientationName, computed, orientationPoint, &orientation)) {
        break;
      }
      results.points.push_back({trim(stationName), stationPoint, PointKind::Station, trim(orientationName),
                                std::string(working::kTahDat), stationLine});
      const std::size_t station = results.points.size() - 1;
      if (orientation != kNone) results.lines.push_back({station, orientation, LineKind::Orientation});

      lastName = field.nameField();
      while (!lastName.empty()) {
        if (next == list.size()) return;  // the survey stopped at this row
        const Record& r = list[next++];
        if (r.nameField != lastName) throw disagreement(listName, r.line);
        const std::size_t point =
            add(r, PointKind::Surveyed, trim(stationName), std::string(working::kTaheo), field.lineNumber());
        computed.try_emplace(r.nameField, point);
        results.lines.push_back({station, point, LineKind::Sight});
        field.nextLine();
        lastName = field.nameField();
      }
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
  reader.readCatalog();
  reader.readSurvey();
  reader.readResections();
  return std::move(reader.results);
}

}  // namespace tessarel::exchange
