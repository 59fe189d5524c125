// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/field_file.h"

#include <string>

#include "base/messages.h"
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

// The last word of a line; empty when it has none.
std::string_view lastWord(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isBlankByte(text[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && !isBlankByte(text[start - 1])) --start;
  return text.substr(start, end - start);
}

// Bytes of a normalised observation row.
constexpr std::size_t kRowBytes = 46;

}  // namespace

MadeLines markingPass(const SourceLines& tidied) {
  MadeLines marked;
  std::size_t bytes = 0;
  for (const SourceLine& line : tidied) bytes += line.text.size();
  marked.reserve(tidied.size() + 1, bytes + kStationMarker.size());
  std::string words;
  for (std::size_t i = 0; i < tidied.size(); ++i) {
    const SourceLine& line = tidied[i];
    const std::string_view text = trimView(line.text);
    if (i == 0) {
      marked.push_back(kStationMarker, line.number);
      marked.push_back(firstBytes(text, kNameWidth), line.number);
    } else if (i == 2) {
      marked.push_back(text, line.number);
    } else if (i > 2 && text.empty()) {
      marked.push_back(kStationMarker, line.number);
    } else {
      reverseWordsInto(text, words);
      marked.push_back(words, line.number);
    }
  }
  return marked;
}

Counts layoutPass(const MadeLines& marked, const UserFile& file, LineBlock& out) {
  Counts counts;
  out.reserve(marked.size() + kCountLinesRoom, marked.size() * kRowBytes + kCountBytesRoom);
  Row row;
  std::size_t i = 0;
  while (i < marked.size()) {
    if (isMarker(marked[i])) {
      const bool firstBlock = i == 0;
      const SourceLine nameLine = lineOrEnd(marked, i + 1, file, msg::kExpectStationName);
      const std::string station = nameOf(nameLine, !firstBlock);
      if (station.empty()) throw file.wrongLine(nameLine.number, msg::kExpectStationName);

      const SourceLine heights = lineOrEnd(marked, i + 2, file, msg::kExpectStationHeights);
      if (wordCount(heights.text) != 4) throw file.wrongLine(heights.number, msg::kExpectStationHeights);
      TextReader reader = file.reader(heights);
      const double seconds = reader.number();
      const double minutes = reader.number();
      const double degrees = reader.number();
      const double height = reader.number();

      const SourceLine orientationLine = lineOrEnd(marked, i + 3, file, msg::kExpectOrientation);
      const std::string orientation = nameOf(orientationLine, !firstBlock);
      if (orientation.empty() || isBlankMarker(orientationLine, file))
        throw file.wrongLine(orientationLine.number, msg::kExpectOrientation);

      // Every block after the first gets its empty line, also after a block
      // without rows: without it the next normalisation would read the
      // station name as a row.
      if (counts.stations > 0) out.push_back("");
      out.push_back(row.clear().name(station).view());
      out.push_back(row.clear()
                        .number(height, 6, 3)
                        .number(degrees, 7, 0)
                        .number(minutes, 3, 0)
                        .number(seconds, 3, 0)
                        .view());
      out.push_back(row.clear().name(orientation).view());
      ++counts.stations;
      i += 4;
      continue;
    }

    const SourceLine line = marked[i];
    if (wordCount(line.text) != 9) throw file.wrongLine(line.number, msg::kExpectObservation);
    TextReader reader = file.reader(line);
    const Observation numbers = readReversedObservation(reader);
    out.push_back(appendObservation(row.clear(), trimView(reader.restOfLine()), numbers).view());
    ++counts.points;
    ++i;
  }
  return counts;
}

MadeLines namesOf(const MadeLines& marked, const UserFile& file) {
  MadeLines names;
  // A name line taken whole: the user's line, trimmed (the marking pass cut
  // the first station's name, and reversed the words of the others).
  auto wholeLine = [&](const SourceLine& line) {
    names.push_back(trimView(file.lines().at(line.number - 1)), line.number);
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
    const SourceLine row = marked[i];
    const std::string_view name = lastWord(row.text);
    if (!name.empty()) names.push_back(name, row.number);
    ++i;
  }
  return names;
}

}  // namespace tessarel::field_file
