// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Reading the normalised task file `Oluz_Leica405.dat` (layout in
// task_file.h) task by task, as the resection reads it: numbers are tokens
// that may run on over line ends, names are 8-byte name fields with their
// padding ("  pp5555"). A token that is not a number, or the end of the file
// where a number is due, is a ReadError naming the file and line; the tasks
// read before it stay valid.

#include <string>
#include <string_view>
#include <vector>

#include "formats/observation.h"
#include "formats/point.h"
#include "formats/text_reader.h"

namespace tessarel {

// A task as read from the task file: the three name fields and the measurements.
struct ResectionTask {
  std::size_t line = 0;  // the line of its mark in the file
  std::string markName;
  std::string reflectorName;
  std::string stationName;
  ResectionMeasurement measured;
};

class TaskFileReader {
 public:
  explicit TaskFileReader(TextReader reader) : reader_(std::move(reader)) {}
  // Reads the whole file (FileError when it cannot be opened).
  static TaskFileReader open(const std::string& fileName) { return TaskFileReader(TextReader::open(fileName)); }

  // No task left.
  bool atEnd() const { return reader_.eof(); }
  // The next task's three lines (the rest of the mark line is not read) and
  // the empty line after them.
  ResectionTask nextTask();

  std::string_view fileName() const { return reader_.fileName(); }
  // Bytes of the file.
  std::size_t size() const { return reader_.size(); }

 private:
  TextReader reader_;
};

// Every task of the file. FileError, ReadError.
std::vector<ResectionTask> readTaskFile(const std::string& fileName);

}  // namespace tessarel
