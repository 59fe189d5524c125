// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/task_file_reader.h"

#include "formats/observation.h"

namespace tessarel {

ResectionTask TaskFileReader::nextTask() {
  ResectionTask task;
  ResectionMeasurement& m = task.measured;
  task.line = reader_.lineNumber();
  task.markName = reader_.nameField();
  reader_.nextLine();  // the rest of the mark line is not read
  task.reflectorName = reader_.nameField();
  m.angle = readDms(reader_);
  m.slopeDistanceM = reader_.number();
  m.targetHeightM = reader_.number();
  m.zenith = readDms(reader_);
  reader_.nextLine();
  task.stationName = reader_.nameField();
  m.instrumentHeightM = reader_.number();
  m.zeroPlace = readDms(reader_);
  reader_.nextLine();
  if (!reader_.eof()) reader_.nextLine();  // the empty line between tasks
  return task;
}

std::vector<ResectionTask> readTaskFile(const std::string& fileName) {
  TaskFileReader reader = TaskFileReader::open(fileName);
  std::vector<ResectionTask> tasks;
  while (!reader.atEnd()) tasks.push_back(reader.nextTask());
  return tasks;
}

}  // namespace tessarel
