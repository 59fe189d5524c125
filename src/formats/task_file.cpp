// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/task_file.h"

#include "base/messages.h"
#include "formats/fields.h"
#include "formats/name_fields.h"
#include "formats/observation.h"
#include "formats/words.h"

namespace tessarel::task_file {
namespace {

// The name of a trimmed line: the text up to the first blank, or the whole
// line when no blank follows the name.
std::string_view nameOf(const SourceLine& line) {
  const std::string_view text = line.text;
  std::size_t start = 0;
  while (start < text.size() && isBlankByte(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !isBlankByte(text[end])) ++end;
  return text.substr(start, end - start);
}

// A reader of the numbers that follow the name of a trimmed line.
TextReader numbersAfterName(const SourceLine& line, const UserFile& file) {
  const std::string_view name = nameOf(line);
  return file.reader({line.text.substr(name.size()), line.number});
}

// Bytes of a task of three normalised lines.
constexpr std::size_t kTaskBytes = 18 + 46 + 27;

}  // namespace

SourceLines trimPass(SourceLines lines) {
  for (SourceLine& line : lines) line.text = trimView(line.text);
  return lines;
}

std::size_t layoutPass(const SourceLines& trimmed, const UserFile& file, LineBlock& out, MadeLines* names) {
  // Tasks of three lines and a blank line between two.
  const std::size_t tasksAtMost = (trimmed.size() + 3) / 4;
  out.reserve(trimmed.size() + kCountLinesRoom, tasksAtMost * kTaskBytes + kCountBytesRoom);
  if (names) names->reserve(3 * tasksAtMost, 3 * tasksAtMost * kNameWidth);
  Row row;
  std::size_t tasks = 0;
  std::size_t i = 0;
  while (i < trimmed.size()) {
    const SourceLine& mark = trimmed[i];
    if (mark.text.empty()) throw file.wrongLine(mark.number, msg::kExpectMark);

    const SourceLine reflector = lineOrEnd(trimmed, i + 1, file, msg::kExpectReflector);
    if (wordCount(reflector.text) != 9) throw file.wrongLine(reflector.number, msg::kExpectReflector);
    TextReader r = numbersAfterName(reflector, file);
    const Observation observation = readObservation(r);
    out.push_back(row.clear().name(nameOf(mark)).literal("   0  0  0").view());
    out.push_back(appendObservation(row.clear(), nameOf(reflector), observation).view());

    const SourceLine station = lineOrEnd(trimmed, i + 2, file, msg::kExpectStation);
    if (wordCount(station.text) != 5) throw file.wrongLine(station.number, msg::kExpectStation);
    if (names)
      for (const SourceLine& line : {mark, reflector, station}) names->push_back(nameOf(line), line.number);
    TextReader s = numbersAfterName(station, file);
    const double height = s.number();
    const double zeroDegrees = s.number();
    const double zeroMinutes = s.number();
    const double zeroSeconds = s.number();
    out.push_back(row.clear()
                      .name(nameOf(station))
                      .number(height, 7, 3)
                      .number(zeroDegrees, 6, 0)
                      .number(zeroMinutes, 3, 0)
                      .number(zeroSeconds, 3, 0)
                      .view());
    ++tasks;
    i += 3;

    if (i < trimmed.size()) {
      // Without the blank line the next task's mark line would be skipped in
      // its place and the rest read one line off.
      if (!trimmed[i].text.empty()) throw file.wrongLine(trimmed[i].number, msg::kExpectTaskSeparator);
      out.push_back("");
      ++i;
    }
  }
  return tasks;
}

void checkTasks(const UserFile& file) { checkTasks(numberLines(file.lines()), file); }

void checkTasks(const SourceLines& lines, const UserFile& file) {
  LineBlock ignored;
  MadeLines names;
  layoutPass(trimPass(collapseBlankLines(lines)), file, ignored, &names);
  name_fields::refuseMergedNames(file, names);
}

}  // namespace tessarel::task_file
