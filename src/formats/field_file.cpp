// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/field_file.h"

#include <string>

#include "app/messages.h"
#include "formats/fields.h"
#include "formats/observation.h"
#include "formats/words.h"

namespace tessarel::field_file {
namespace {

bool isMarker(const SourceLine& line) { return line.text == kStationMarker; }

// A marker that stands for a blank line of the user's file, not for a point
// named 55555.
bool isBlankMarker(const SourceLine& line, const UserFile& file) {
  return isMarker(line) && line.number <= file.lines().size() && isBlankLine(file.lines()[line.number - 1]);
}

// A name line of a block. The marking pass reversed the words of every name
// line but the first block's; they are put back in their order.
std::string nameOf(const SourceLine& line, bool reversed) {
  return reversed ? ReverseWords(line.text) : trim(line.text);
}

}  // namespace

SourceLines markingPass(const SourceLines& tidied) {
  SourceLines marked;
  for (std::size_t i = 0; i < tidied.size(); ++i) {
    const SourceLine& line = tidied[i];
    const std::string_view text = trimView(line.text);
    if (i == 0) {
      marked.push_back({std::string(kStationMarker), line.number});
      marked.push_back({std::string(firstBytes(text, kNameWidth)), line.number});
    } else if (i == 2) {
      marked.push_back({std::string(text), line.number});
    } else if (i > 2 && text.empty()) {
      marked.push_back({std::string(kStationMarker), line.number});
    } else {
      marked.push_back({ReverseWords(text), line.number});
    }
  }
  return marked;
}

Counts layoutPass(const SourceLines& marked, const UserFile& file, files::Lines& out) {
  Counts counts;
  std::size_t i = 0;
  while (i < marked.size()) {
    if (isMarker(marked[i])) {
      const bool firstBlock = i == 0;
      const SourceLine& nameLine = lineOrEnd(marked, i + 1, file, msg::kExpectStationName);
      const std::string station = nameOf(nameLine, !firstBlock);
      if (station.empty()) throw file.wrongLine(nameLine.number, msg::kExpectStationName);

      const SourceLine& heights = lineOrEnd(marked, i + 2, file, msg::kExpectStationHeights);
      if (wordCount(heights.text) != 4) throw file.wrongLine(heights.number, msg::kExpectStationHeights);
      TextReader reader = file.reader(heights);
      const double seconds = reader.number();
      const double minutes = reader.number();
      const double degrees = reader.number();
      const double height = reader.number();

      const SourceLine& orientationLine = lineOrEnd(marked, i + 3, file, msg::kExpectOrientation);
      const std::string orientation = nameOf(orientationLine, !firstBlock);
      if (orientation.empty() || isBlankMarker(orientationLine, file))
        throw file.wrongLine(orientationLine.number, msg::kExpectOrientation);

      // Every block after the first gets its empty line, also after a block
      // without rows: without it the next normalisation would read the
      // station name as a row.
      if (counts.stations > 0) out.emplace_back();
      out.push_back(Row().name(station).str());
      out.push_back(
          Row().number(height, 6, 3).number(degrees, 7, 0).number(minutes, 3, 0).number(seconds, 3, 0).str());
      out.push_back(Row().name(orientation).str());
      ++counts.stations;
      i += 4;
      continue;
    }

    const SourceLine& row = marked[i];
    if (wordCount(row.text) != 9) throw file.wrongLine(row.number, msg::kExpectObservation);
    TextReader reader = file.reader(row);
    const Observation numbers = readReversedObservation(reader);
    out.push_back(observationRow(trim(reader.restOfLine()), numbers));
    ++counts.points;
    ++i;
  }
  return counts;
}

SourceLines namesOf(const SourceLines& marked, const UserFile& file) {
  SourceLines names;
  // A name line taken whole: the user's line, trimmed (the marking pass cut
  // the first station's name, and reversed the words of the others).
  auto wholeLine = [&](const SourceLine& line) {
    names.push_back({trim(file.lines().at(line.number - 1)), line.number});
  };
  std::size_t i = 0;
  while (i < marked.size()) {
    if (isMarker(marked[i]) && i + 3 < marked.size()) {
      wholeLine(marked[i + 1]);
      wholeLine(marked[i + 3]);
      i += 4;
      continue;
    }
    // A reversed row: eight numbers, then the name.
    const auto words = splitWords(marked[i].text);
    if (!words.empty()) names.push_back({std::string(words.back()), marked[i].number});
    ++i;
  }
  return names;
}

}  // namespace tessarel::field_file
