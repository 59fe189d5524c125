// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// "ВЫЧИСЛИТЬ в файл OluzLeica.txt": one single inverse resection per task of
// the picked task file, into the listing Oluz_Leica405.lst and the coordinate
// list Oluz.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "compute/command_steps.h"
#include "compute/kept_catalog.h"
#include "compute/point_index.h"
#include "compute/resection.h"
#include "compute/resection_listing.h"
#include "formats/coordinate_list.h"
#include "formats/task_file_reader.h"
#include "formats/words.h"
#include "commands/control_commands.h"
#include "reports/resection_checks.h"

namespace tessarel {
namespace {

// A task of the normalised task file with its line ends: sizes the tables of
// a run from the size of the file. Room reserved and not used costs no
// memory: large blocks are mapped by the page.
constexpr std::size_t kNormalisedTaskBytes = 100;

// The tasks of a file read one ahead of the one being computed, so that the
// catalog entries the next one looks up can be fetched while this one is
// computed. A read error of the task ahead is held until that task is taken:
// the pass meets it where it would have read the task, and not at all when
// it stops before.
class TasksAhead {
 public:
  explicit TasksAhead(TaskFileReader& reader) : reader_(reader) { readAhead(); }
  bool any() const { return ahead_.has_value() || error_; }
  // The next task (rethrows its read error).
  ResectionTask take() {
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    ResectionTask task = std::move(*ahead_);
    ahead_.reset();
    readAhead();
    return task;
  }
  // The task after the one taken last, when it reads.
  const ResectionTask* next() const { return ahead_ ? &*ahead_ : nullptr; }

 private:
  void readAhead() {
    if (reader_.atEnd()) return;
    try {
      ahead_ = reader_.nextTask();
    } catch (...) {
      error_ = std::current_exception();
    }
  }
  TaskFileReader& reader_;
  std::optional<ResectionTask> ahead_;
  std::exception_ptr error_;
};

// One pass over the normalised task file; mark and reflector come from the
// catalog. Each task solved also goes into the control report's section,
// when there is one to make.
class ResectionPass {
 public:
  ResectionPass(Ui& ui, TaskFileReader tasks, std::shared_ptr<const CatalogPoints> catalog, std::optional<ResectionSection>& checks)
      : ui_(ui), tasks_(std::move(tasks)), catalog_(std::move(catalog)), checks_(checks) {
    const std::size_t expected = tasks_.size() / kNormalisedTaskBytes + 1;
    records.reserve(expected, expected * kRecordBytes);
  }

  // True when every task was computed; false when one stopped the pass (its
  // message shown, nothing of it written). A read error ends it with ReadError.
  // A value that is not a finite number stops it like a read error, naming
  // the task's station.
  bool run() {
    try {
      return tasks();
    } catch (const std::domain_error&) {
      throw ReadError(msg::valueNotFinite(tasks_.fileName(), taskLine_, trim(stationName_)));
    }
  }

  // Where the listing's lines go as they are made, set before run().
  files::LineSink* listing = nullptr;
  LineBlock records;  // of Oluz, as the station lines print them
  std::size_t stations = 0;

 private:
  bool tasks() {
    TasksAhead ahead(tasks_);
    while (ahead.any()) {
      const ResectionTask task = ahead.take();
      if (const ResectionTask* next = ahead.next()) {
        catalog_->prefetch(next->markName);
        catalog_->prefetch(next->reflectorName);
      }
      taskLine_ = task.line;
      stationName_ = task.stationName;
      const Point* mark = lookup(task.markName);
      if (!mark) return false;
      const Point* reflector = lookup(task.reflectorName);
      if (!reflector) return false;
      const std::optional<ResectedStation> result = resect(*mark, *reflector, task.measured);
      if (!result) {
        ui_.message(msg::resectionNoSolution(task.stationName));
        return false;
      }
      ++stations;
      // The record's X, Y and H are the digits the station line prints.
      records.push_back(pointRecord(record_, task.stationName, result->station).view());
      if (checks_) checks_->add(task, *mark, *reflector, *result);
      addResectionBlock(*listing, task, *mark, *reflector, *result);
    }
    return true;
  }

  const Point* lookup(const std::string& nameField) {
    const Point* p = catalog_->find(nameField);
    if (!p) ui_.message(msg::resectionPointMissing(nameField));
    return p;
  }

  Ui& ui_;
  TaskFileReader tasks_;
  std::shared_ptr<const CatalogPoints> catalog_;
  std::optional<ResectionSection>& checks_;
  // The first line and the station name of the task being computed.
  std::size_t taskLine_ = 0;
  std::string stationName_;
  // The row each record of Oluz is made in.
  Row record_;
};

}  // namespace

void MainCommands::computeResections() {
  if (!copyPickedToWorking(FileNameEdit1, msg::kPickCatalog, working::kObCat, msg::kNoObCat)) return;
  if (!copyPickedToWorking(FileNameEdit3, msg::kPickTaskFile, working::kOluzDat, msg::kNoOluzDat)) return;
  readCatalog();
  normaliseCatalog();
  normaliseTaskFile();

  Memo5.clear();
  TaskFileReader tasks = TaskFileReader::open(working::file(working::kOluzDat));
  const std::string resultFile = working::file(working::kOluz);
  files::writeAll(resultFile, "");
  const std::string listingFile = working::file(working::kOluzLst);
  files::writeAll(listingFile, "");
  // The control report's section is made as the tasks are solved.
  std::unique_ptr<ControlReportStream> report = ControlReportStream::open(*this, ControlPart::Resection);
  std::optional<ResectionSection> checks;
  if (report) checks.emplace(report->settings(), report->sectionLines());
  ResectionPass pass(ui, std::move(tasks), keptIn(keptCatalog).read(working::file(working::kObCat)), checks);

  // The listing is written as the tasks are solved. A pass that did not
  // complete keeps the blocks computed before, without the closing lines,
  // and leaves the result file with its count line only.
  PassEnd end;
  files::saveStreamed(listingFile, [&](files::LineSink& listing) {
    pass.listing = &listing;
    end = runPass(pass);
    if (end.completed)
      for (const std::string& line : resectionClosingLines(pass.stations)) listing.add(line);
  });
  showListing(Memo5, listingFile);
  const std::string count = countLine(pass.stations);
  const std::size_t records = end.completed ? pass.records.size() : 0;
  files::saveLines(resultFile, records + 1,
                   [&](std::size_t i) { return i == 0 ? std::string_view(count) : pass.records[i - 1]; });

  if (end.readError) throw *end.readError;
  if (end.completed) {
    Button20.enabled = true;
    Button17.enabled = true;
  }
  if (end.completed) {
    if (report)
      report->finish(std::move(*checks).finish());
    else
      rewriteResectionControl(*this);
  }
}

}  // namespace tessarel
