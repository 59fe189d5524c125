// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the control report is made with: the instrument's accuracy and the
// limits the results are held against. Defaults for a survey at 1:500.

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/line_block.h"

#include "compute/accuracy.h"

namespace tessarel {

struct ControlSettings {
  InstrumentAccuracy instrument;
  double planeLimitMm = 50;     // a-priori mP of a point
  double heightLimitMm = 20;    // a-priori mH of a point
  double controlPlaneMm = 100;  // misclosure of a control shot in plane
  double controlHeightMm = 40;  // misclosure of a control shot in height
};

// The range a setting of the window "Контроль" is taken in, in its field's
// unit; a number outside it is refused where it is entered. The ranges hold
// every real instrument and survey with a wide margin, and keep the report's
// columns and the weights of the computations within what a double carries.
struct SettingRange {
  double lowest;
  double highest;
};
inline constexpr SettingRange kAngleErrorRangeSec{0, 60};
inline constexpr SettingRange kDistanceErrorRangeMm{0, 1000};
inline constexpr SettingRange kDistancePpmRange{0, 1000};
inline constexpr SettingRange kCentringErrorRangeMm{0, 1000};
inline constexpr SettingRange kHeightErrorRangeMm{0, 1000};
inline constexpr SettingRange kLimitRangeMm{0, 100000};

// What a section counted.
struct ControlCounts {
  int checks = 0;         // control shots and triangles examined
  int overTolerance = 0;  // control shots over their tolerance
  int overLimit = 0;      // points whose a-priori error is over its limit
  int weak = 0;           // weak triangles
  int ambiguous = 0;      // tasks with two solutions

  ControlCounts& operator+=(const ControlCounts& o) {
    checks += o.checks;
    overTolerance += o.overTolerance;
    overLimit += o.overLimit;
    weak += o.weak;
    ambiguous += o.ambiguous;
    return *this;
  }
};

// A section of the report: lines of bytes in Windows-1251, and its counts.
struct ControlSection {
  LineBlock lines;
  ControlCounts counts;
};

// Where a section's lines go as they are made: into the report file as a
// computation runs, or into a block (this).
class SectionLines : public files::LineSink {
 public:
  explicit SectionLines(LineBlock& lines) : lines_(lines) {}
  void add(std::string_view line) override { lines_.push_back(line); }

 private:
  LineBlock& lines_;
};

// The lines naming the settings (Windows-1251), written at the top of a section.
std::vector<std::string> settingsLines(const ControlSettings& settings);

// A literal of the program's texts in the report's code page. The reference
// stays valid for the life of the calling thread.
const std::string& reportText(std::string_view utf8);

}  // namespace tessarel
