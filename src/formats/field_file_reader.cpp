// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/field_file_reader.h"

namespace tessarel {

FieldStation FieldFileReader::nextStation() {
  if (!first_) reader_.nextLine();  // the empty line that ended the block before
  first_ = false;
  FieldStation s;
  s.line = reader_.lineNumber();
  s.nameField = reader_.nameField();
  s.instrumentHeightM = reader_.number();
  s.zeroPlace = readDms(reader_);
  reader_.nextLine();
  s.orientationNameField = reader_.nameField();
  reader_.nextLine();
  return s;
}

std::optional<FieldRow> FieldFileReader::nextRow() {
  FieldRow row;
  row.line = reader_.lineNumber();
  row.nameField = reader_.nameField();
  if (row.nameField.empty()) return std::nullopt;
  row.observation = readObservation(reader_);
  reader_.nextLine();
  return row;
}

std::vector<FieldStationBlock> readFieldFile(const std::string& fileName) {
  FieldFileReader reader = FieldFileReader::open(fileName);
  std::vector<FieldStationBlock> blocks;
  while (!reader.atEnd()) {
    FieldStationBlock block{reader.nextStation(), {}};
    while (std::optional<FieldRow> row = reader.nextRow()) block.rows.push_back(std::move(*row));
    blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace tessarel
