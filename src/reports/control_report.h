// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The working file Kontrol: the control report, Windows-1251 with CR LF.
//
//   title line, empty line
//   the survey section      (marker line, settings, lines, its counts line)
//   the resection section   (the same)
//   "===="
//   the counts of both sections in one line
//
// Each computation rewrites its own section and leaves the other as it
// stands; the last line adds up the counts lines of the two sections.

#include <optional>
#include <string>
#include <vector>

#include "reports/control_settings.h"

namespace tessarel {

enum class ControlPart { Survey, Resection };

// A section's counts line, which closes it.
std::string sectionCountsLine(const ControlCounts& counts);
// The last line of the report.
std::string totalCountsLine(const ControlCounts& counts);

// Writes a report line by line: its title at once, then its sections in
// order, each either made already or written by the caller to out() and
// closed with its counts, then its end with the counts of all.
class ControlReportWriter {
 public:
  explicit ControlReportWriter(files::LineSink& out);
  files::LineSink& out() { return out_; }
  void section(const ControlSection& section);
  void closeSection(const ControlCounts& counts);
  void end();

 private:
  files::LineSink& out_;
  ControlCounts total_;
};

// The section of `part` in a report's lines, with the counts its counts line
// gives (that line not among its lines); nothing when it is not there whole.
std::optional<ControlSection> findSection(const LineBlock& lines, ControlPart part);

// The lines of the report with `section` as the part's section and the other
// part's section taken from `previous` (the report's lines as they were; a
// section that cannot be found there is left out).
LineBlock mergeControlReport(const LineBlock& previous, ControlPart part, ControlSection section);

// The report made of the given sections (either may be missing).
LineBlock controlReport(std::optional<ControlSection> survey, std::optional<ControlSection> resection);

}  // namespace tessarel
