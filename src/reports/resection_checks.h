// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The resection section of the control report, made from the normalised
// task file and the catalog copy, each task solved again with the
// resection's own function: its triangle, weak-geometry warnings, the second
// solution of an ambiguous task, and the a-priori error of the station.

#include <cstddef>
#include <string>

#include "compute/resection.h"
#include "formats/fields.h"
#include "formats/point.h"
#include "formats/task_file_reader.h"
#include "reports/control_settings.h"

namespace tessarel {

// The section built task by task: by the resection as it solves the tasks,
// or by resectionChecks() below from the files.
class ResectionSection {
 public:
  // The section's lines go to `out` as they are made, the first ones (its
  // marker and the settings) at once.
  ResectionSection(const ControlSettings& settings, files::LineSink& out);

  // A task solved: its heading, then what solved() adds.
  void add(const ResectionTask& task, const Point& mark, const Point& reflector, const ResectedStation& station);
  // The heading of a task: a rule and the names of station, mark and
  // reflector.
  void begin(const ResectionTask& task);
  // The triangle of a solved task, its warnings, the other station of an
  // ambiguous one and the station's a-priori error.
  void solved(const ResectionMeasurement& measured, const Point& mark, const Point& reflector,
              const ResectedStation& station);
  // A last line saying why the section ends at this task.
  void stop(std::string_view line);
  // The counts of the section.
  ControlCounts finish() &&;

 private:
  ControlSettings settings_;
  files::LineSink& out_;
  // The row each line is made in, reused: no allocation per line.
  Row row_;
  ControlCounts counts_;
  // The captions every task's lines carry, in the report's code page,
  // looked up once for the section.
  struct Captions {
    const std::string& task;
    const std::string& mark;
    const std::string& reflector;
    const std::string& angles;
    const std::string& atMark;
    const std::string& atReflector;
    const std::string& sides;
    const std::string& sideSh;
    const std::string& sideD;
    const std::string& ratio;
    const std::string& mm;
  };
  Captions captions_;
};

// Reads `taskFile` (layout of Oluz_Leica405.dat) and `catalogFile` (ob.cat):
// FileError when one cannot be opened, ReadError for a token that is not a
// number. A task that cannot be solved ends the section with a line naming it.
ControlSection resectionChecks(const std::string& taskFile, const std::string& catalogFile,
                               const ControlSettings& settings);

}  // namespace tessarel
