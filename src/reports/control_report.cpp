// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/control_report.h"

#include "app/messages.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "formats/words.h"

namespace tessarel {
namespace {

Row& counts(Row& row, std::string_view label, const ControlCounts& c) {
  return row.literal(reportText(label))
      .number(c.checks, 5, 0)
      .literal(reportText(msg::kControlCountOverTolerance))
      .number(c.overTolerance, 5, 0)
      .literal(reportText(msg::kControlCountOverLimit))
      .number(c.overLimit, 5, 0)
      .literal(reportText(msg::kControlCountWeak))
      .number(c.weak, 5, 0)
      .literal(reportText(msg::kControlCountAmbiguous))
      .number(c.ambiguous, 5, 0);
}

std::string_view markerOf(ControlPart part) {
  return part == ControlPart::Survey ? msg::kControlSurveyMarker : msg::kControlResectionMarker;
}

// The section of `part` in a report's lines, with the counts its last line
// gives; nothing when it is not there whole.
std::optional<ControlSection> findSection(const LineBlock& lines, ControlPart part) {
  const std::string& marker = reportText(markerOf(part));
  const std::string& countsPrefix = reportText(msg::kControlSectionCounts);
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != marker) ++i;
  ControlSection section;
  for (; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    section.lines.push_back(line);
    if (!line.starts_with(countsPrefix)) continue;
    std::vector<int> numbers;
    // The counts are the numbers of the line, in the order written, each
    // followed by the comma before the next label.
    for (std::string_view word : splitWords(line.substr(countsPrefix.size()))) {
      if (word.ends_with(',')) word.remove_suffix(1);
      if (std::optional<double> n = parseNumberToken(word)) numbers.push_back(static_cast<int>(*n));
    }
    if (numbers.size() != 5) return std::nullopt;
    section.lines.pop_back();  // written anew with the counts
    section.counts = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
    return section;
  }
  return std::nullopt;
}

}  // namespace

std::string sectionCountsLine(const ControlCounts& c) {
  Row row;
  return counts(row, msg::kControlSectionCounts, c).str();
}

std::string totalCountsLine(const ControlCounts& c) {
  Row row;
  return counts(row, msg::kControlTotalCounts, c).str();
}

LineBlock controlReport(std::optional<ControlSection> survey, std::optional<ControlSection> resection) {
  // The report is built in the block of its last section, the one the
  // computation has just made: what goes before it is put in front, so the
  // section, the longest part of a large report, is never copied.
  LineBlock before{reportText(msg::kControlTitle), ""};
  LineBlock report;
  ControlCounts total;
  for (std::optional<ControlSection>* section : {&survey, &resection}) {
    if (!*section) continue;
    for (std::string_view line : report) before.push_back(line);  // an earlier section goes in front
    report = std::move((*section)->lines);
    report.push_back(sectionCountsLine((*section)->counts));
    report.push_back("");
    total += (*section)->counts;
  }
  report.prepend(before);
  report.push_back(msg::kControlEnd);
  report.push_back(totalCountsLine(total));
  return report;
}

LineBlock mergeControlReport(const LineBlock& previous, ControlPart part, ControlSection section) {
  if (part == ControlPart::Survey)
    return controlReport(std::move(section), findSection(previous, ControlPart::Resection));
  return controlReport(findSection(previous, ControlPart::Survey), std::move(section));
}

}  // namespace tessarel
