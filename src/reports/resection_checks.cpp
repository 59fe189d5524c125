// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/resection_checks.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "base/errors.h"
#include "base/messages.h"
#include "compute/listing_fields.h"
#include "compute/point_index.h"
#include "compute/resection.h"
#include "reports/report_angles.h"
#include "formats/fields.h"
#include "formats/task_file_reader.h"
#include "formats/words.h"
#include "compute/resection_geometry.h"

namespace tessarel {
namespace {

constexpr double kMm = 1000;

// A task of the normalised task file with its line ends, and the lines and
// bytes it takes in the section (with a share of the survey section that the
// report puts in front of it): size a section made from the files from the
// size of the task file, so that its block is never copied to grow. Room
// reserved and not used costs no memory: large blocks are mapped by the
// page.
constexpr std::size_t kNormalisedTaskBytes = 100;
constexpr std::size_t kSectionTaskLines = 7;
constexpr std::size_t kSectionTaskBytes = 520 + 300;

Row& angle(Row& row, double degrees) { return reports::carriedDms(row, degrees, 4); }

}  // namespace

ResectionSection::ResectionSection(const ControlSettings& settings, files::LineSink& out)
    : settings_(settings),
      out_(out),
      captions_{reportText(msg::kControlTask),       reportText(msg::kControlMark),
                reportText(msg::kControlReflector),  reportText(msg::kControlAngles),
                reportText(msg::kControlAtMark),     reportText(msg::kControlAtReflector),
                reportText(msg::kControlSides),      reportText(msg::kControlSideSh),
                reportText(msg::kControlSideD),      reportText(msg::kControlRatio),
                reportText(msg::kControlMm)} {
  out_.add(reportText(msg::kControlResectionMarker));
  for (const std::string& line : settingsLines(settings_)) out_.add(line);
}

void ResectionSection::begin(const ResectionTask& t) {
  out_.add(ruleLine());
  out_.add(row_.clear()
                               .literal(captions_.task)
                               .name(t.stationName)
                               .literal(captions_.mark)
                               .name(t.markName)
                               .literal(captions_.reflector)
                               .name(t.reflectorName)
                               .view());
}

void ResectionSection::add(const ResectionTask& t, const Point& mark, const Point& reflector,
                           const ResectedStation& result) {
  begin(t);
  solved(t.measured, mark, reflector, result);
}

void ResectionSection::solved(const ResectionMeasurement& m, const Point& mark, const Point& reflector,
                              const ResectedStation& result) {
  const ResectionGeometry g = resectionGeometry(mark, reflector, m, result);
  ++counts_.checks;
  Row& angles = row_.clear();
  angles.literal(captions_.angles);
  angle(angles, g.atStationDeg).literal(captions_.atMark);
  angle(angles, g.atMarkDeg).literal(captions_.atReflector);
  angle(angles, g.atReflectorDeg);
  out_.add(angles.view());
  out_.add(row_.clear()
                               .literal(captions_.sides)
                               .number(g.stationToMarkM, 10, 3)
                               .literal(captions_.sideSh)
                               .number(g.stationToReflectorM, 10, 3)
                               .literal(captions_.sideD)
                               .number(g.markToReflectorM, 10, 3)
                               .literal(captions_.ratio)
                               .number(g.sideRatio, 0, 1)
                               .view());

  const PointError e = resectedStationError(g.reflectorToStation, m, result, settings_.instrument);
  Row& accuracy = row_.clear();
  accuracy.literal("  mX=")
      .number(e.mX() * kMm, 7, 1)
      .literal(" mY=")
      .number(e.mY() * kMm, 7, 1)
      .literal(" mH=")
      .number(e.mH() * kMm, 7, 1)
      .literal(" mP=")
      .number(e.mP() * kMm, 7, 1)
      .literal(captions_.mm);
  if (e.mP() * kMm > settings_.planeLimitMm || e.mH() * kMm > settings_.heightLimitMm) {
    accuracy.literal(reportText(msg::kControlOverLimit));
    ++counts_.overLimit;
  }
  out_.add(accuracy.view());

  if (g.weak()) ++counts_.weak;
  if (g.weakAngle) out_.add(reportText(msg::kControlWeakAngle));
  if (g.weakRatio) out_.add(reportText(msg::kControlWeakRatio));
  if (g.secondStation) {
    ++counts_.ambiguous;
    out_.add(row_.clear()
                                 .literal(reportText(msg::kControlAmbiguous))
                                 .number(g.secondStation->x, 0, 3)
                                 .literal(" Y=")
                                 .number(g.secondStation->y, 0, 3)
                                 .view());
  }
}

void ResectionSection::stop(std::string_view line) { out_.add(line); }

ControlCounts ResectionSection::finish() && { return counts_; }

namespace {

// The task being checked, for a message that names it.
struct CheckedTask {
  std::string file;
  std::size_t line = 0;
  std::string station;
};

ControlSection checkedResection(const std::string& taskFile, const std::string& catalogFile,
                                const ControlSettings& settings, CheckedTask& at) {
  TaskFileReader tasks = TaskFileReader::open(taskFile);
  at.file = tasks.fileName();
  const CatalogPoints catalog = CatalogPoints::read(catalogFile);
  ControlSection made;
  const std::size_t expected = tasks.size() / kNormalisedTaskBytes + 1;
  made.lines.reserve(expected * kSectionTaskLines + 16, expected * kSectionTaskBytes);
  SectionLines lines(made.lines);
  ResectionSection section(settings, lines);
  while (!tasks.atEnd()) {
    const ResectionTask t = tasks.nextTask();
    at.line = t.line;
    at.station = t.stationName;
    section.begin(t);
    const Point* mark = catalog.find(t.markName);
    if (!mark) {
      section.stop(reportText(msg::kControlPointMissing) + t.markName);
      break;
    }
    const Point* reflector = catalog.find(t.reflectorName);
    if (!reflector) {
      section.stop(reportText(msg::kControlPointMissing) + t.reflectorName);
      break;
    }
    const std::optional<ResectedStation> result = resect(*mark, *reflector, t.measured);
    if (!result) {
      section.stop(reportText(msg::kControlNoTriangle));
      break;
    }
    section.solved(t.measured, *mark, *reflector, *result);
  }
  made.counts = std::move(section).finish();
  return made;
}

}  // namespace

ControlSection resectionChecks(const std::string& taskFile, const std::string& catalogFile,
                               const ControlSettings& settings) {
  CheckedTask at;
  try {
    return checkedResection(taskFile, catalogFile, settings, at);
  } catch (const std::domain_error&) {
    // A value that is not a finite number (from coordinates or measurements
    // far too large) names its task, as the resection does.
    throw ReadError(msg::valueNotFinite(at.file, at.line, trim(at.station)));
  }
}

}  // namespace tessarel
