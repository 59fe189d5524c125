// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/resection_checks.h"

#include <optional>
#include <string>

#include "app/messages.h"
#include "compute/point_index.h"
#include "compute/resection.h"
#include "formats/fields.h"
#include "formats/task_file_reader.h"
#include "reports/resection_geometry.h"

namespace tessarel {
namespace {

constexpr double kMm = 1000;

// A task of the normalised task file with its line ends, and the bytes its
// lines take in the section, again when its letters are recoded to UTF-8 for
// the pane, and a share of the survey section that the report puts in front
// of it: size the section's block from the size of the file, so that it is
// never copied to grow. Room reserved and not used costs no memory: large
// blocks are mapped by the page.
constexpr std::size_t kNormalisedTaskBytes = 100;
constexpr std::size_t kSectionTaskLines = 7;
constexpr std::size_t kSectionTaskBytes = 520 + 200 + 300;

Row& angle(Row& row, double degrees) {
  const Dms a = DegreesToDms(degrees);
  return row.number(a.degrees, 4, 0).number(a.minutes, 3, 0).number(a.seconds, 3, 0);
}

}  // namespace

ResectionSection::ResectionSection(const ControlSettings& settings, std::size_t taskFileBytes)
    : settings_(settings) {
  const std::size_t expected = taskFileBytes / kNormalisedTaskBytes + 1;
  section_.lines.reserve(expected * kSectionTaskLines + 16, expected * kSectionTaskBytes);
  section_.lines.push_back(reportText(msg::kControlResectionMarker));
  for (const std::string& line : settingsLines(settings_)) section_.lines.push_back(line);
}

void ResectionSection::begin(const ResectionTask& t) {
  section_.lines.push_back(std::string(99, '-'));
  section_.lines.push_back(Row()
                               .literal(reportText(msg::kControlTask))
                               .name(t.stationName)
                               .literal(reportText(msg::kControlMark))
                               .name(t.markName)
                               .literal(reportText(msg::kControlReflector))
                               .name(t.reflectorName)
                               .str());
}

void ResectionSection::add(const ResectionTask& t, const Point& mark, const Point& reflector,
                           const ResectedStation& result) {
  begin(t);
  solved(t.measured, mark, reflector, result);
}

void ResectionSection::solved(const ResectionMeasurement& m, const Point& mark, const Point& reflector,
                              const ResectedStation& result) {
  const ResectionGeometry g = resectionGeometry(mark, reflector, m, result);
  ++section_.counts.checks;
  Row angles;
  angles.literal(reportText(msg::kControlAngles));
  angle(angles, g.atStationDeg).literal(reportText(msg::kControlAtMark));
  angle(angles, g.atMarkDeg).literal(reportText(msg::kControlAtReflector));
  angle(angles, g.atReflectorDeg);
  section_.lines.push_back(std::move(angles).str());
  section_.lines.push_back(Row()
                               .literal(reportText(msg::kControlSides))
                               .number(g.stationToMarkM, 10, 3)
                               .literal(reportText(msg::kControlSideSh))
                               .number(g.stationToReflectorM, 10, 3)
                               .literal(reportText(msg::kControlSideD))
                               .number(g.markToReflectorM, 10, 3)
                               .literal(reportText(msg::kControlRatio))
                               .number(g.sideRatio, 0, 1)
                               .str());

  const PointError e = resectedStationError(reflector, m, result, settings_.instrument);
  Row accuracy;
  accuracy.literal("  mX=")
      .number(e.mX() * kMm, 7, 1)
      .literal(" mY=")
      .number(e.mY() * kMm, 7, 1)
      .literal(" mH=")
      .number(e.mH() * kMm, 7, 1)
      .literal(" mP=")
      .number(e.mP() * kMm, 7, 1)
      .literal(reportText(msg::kControlMm));
  if (e.mP() * kMm > settings_.planeLimitMm || e.mH() * kMm > settings_.heightLimitMm) {
    accuracy.literal(reportText(msg::kControlOverLimit));
    ++section_.counts.overLimit;
  }
  section_.lines.push_back(std::move(accuracy).str());

  if (g.weak()) ++section_.counts.weak;
  if (g.weakAngle) section_.lines.push_back(reportText(msg::kControlWeakAngle));
  if (g.weakRatio) section_.lines.push_back(reportText(msg::kControlWeakRatio));
  if (g.secondStation) {
    ++section_.counts.ambiguous;
    section_.lines.push_back(Row()
                                 .literal(reportText(msg::kControlAmbiguous))
                                 .number(g.secondStation->x, 0, 3)
                                 .literal(" Y=")
                                 .number(g.secondStation->y, 0, 3)
                                 .str());
  }
}

void ResectionSection::stop(std::string line) { section_.lines.push_back(std::move(line)); }

ControlSection ResectionSection::finish() && { return std::move(section_); }

ControlSection resectionChecks(const std::string& taskFile, const std::string& catalogFile,
                               const ControlSettings& settings) {
  TaskFileReader tasks = TaskFileReader::open(taskFile);
  const CatalogPoints catalog = CatalogPoints::read(catalogFile);
  ResectionSection section(settings, tasks.size());
  while (!tasks.atEnd()) {
    const ResectionTask t = tasks.nextTask();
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
  return std::move(section).finish();
}

}  // namespace tessarel
