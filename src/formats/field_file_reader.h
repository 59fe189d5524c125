// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Reading the normalised field file `Tah_Leica405.dat` (layout in
// field_file.h) station by station and row by row, as the survey reads it:
// numbers are tokens that may run on over line ends, names are 8-byte name
// fields with their padding ("  pp1111"). A token that is not a number, or
// the end of the file where a number is due, is a ReadError naming the file
// and line; what was read before it stays valid.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/observation.h"
#include "formats/text_reader.h"

namespace tessarel {

// The three lines that open a station block.
struct FieldStation {
  std::size_t line = 0;  // the line of its name in the file
  std::string nameField;
  double instrumentHeightM = 0;  // i
  DmsReading zeroPlace;          // МО
  std::string orientationNameField;
};

// One observation row: the sighted point's name field and what was measured.
struct FieldRow {
  std::size_t line = 0;  // its line in the file
  std::string nameField;
  Observation observation;
};

class FieldFileReader {
 public:
  explicit FieldFileReader(TextReader reader) : reader_(std::move(reader)) {}
  // Reads the whole file (FileError when it cannot be opened).
  static FieldFileReader open(const std::string& fileName) { return FieldFileReader(TextReader::open(fileName)); }

  // No station block left.
  bool atEnd() const { return reader_.eof(); }
  // The next station block's three opening lines; call it first, and then
  // after nextRow() gave nothing (it passes over the empty line before the
  // block).
  FieldStation nextStation();
  // The next row of the current station, or nothing at its end (an empty
  // name field: the empty line after the block, or the end of the file).
  std::optional<FieldRow> nextRow();

  std::string_view fileName() const { return reader_.fileName(); }
  // Bytes of the whole file (to size tables).
  std::size_t size() const { return reader_.size(); }

 private:
  TextReader reader_;
  bool first_ = true;
};

struct FieldStationBlock {
  FieldStation station;
  std::vector<FieldRow> rows;
};

// Every station block of the file. FileError, ReadError.
std::vector<FieldStationBlock> readFieldFile(const std::string& fileName);

}  // namespace tessarel
