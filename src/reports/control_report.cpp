// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/control_report.h"

#include "base/messages.h"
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

}  // namespace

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

std::string sectionCountsLine(const ControlCounts& c) {
  Row row;
  return counts(row, msg::kControlSectionCounts, c).str();
}

std::string totalCountsLine(const ControlCounts& c) {
  Row row;
  return counts(row, msg::kControlTotalCounts, c).str();
}

ControlReportWriter::ControlReportWriter(files::LineSink& out) : out_(out) {
  out_.add(reportText(msg::kControlTitle));
  out_.add("");
}

void ControlReportWriter::section(const ControlSection& section) {
  for (std::string_view line : section.lines) out_.add(line);
  closeSection(section.counts);
}

void ControlReportWriter::closeSection(const ControlCounts& counts) {
  out_.add(sectionCountsLine(counts));
  out_.add("");
  total_ += counts;
}

void ControlReportWriter::end() {
  out_.add(msg::kControlEnd);
  out_.add(totalCountsLine(total_));
}

LineBlock controlReport(std::optional<ControlSection> survey, std::optional<ControlSection> resection) {
  LineBlock report;
  report.reserve((survey ? survey->lines.size() : 0) + (resection ? resection->lines.size() : 0) + 8,
                 (survey ? survey->lines.bytes() : 0) + (resection ? resection->lines.bytes() : 0) + 1024);
  SectionLines lines(report);
  ControlReportWriter writer(lines);
  if (survey) writer.section(*survey);
  if (resection) writer.section(*resection);
  writer.end();
  return report;
}

LineBlock mergeControlReport(const LineBlock& previous, ControlPart part, ControlSection section) {
  if (part == ControlPart::Survey)
    return controlReport(std::move(section), findSection(previous, ControlPart::Resection));
  return controlReport(findSection(previous, ControlPart::Survey), std::move(section));
}

}  // namespace tessarel
