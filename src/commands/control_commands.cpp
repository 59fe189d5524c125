// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The control report kept by the computations and the window "Контроль".

#include "commands/control_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/working_files.h"
#include "commands/tf_control.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "compute/command_steps.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "reports/control_report.h"
#include "reports/resection_checks.h"
#include "reports/survey_checks.h"

namespace tessarel {
namespace {

// A range's bound as the message shows it: "0", "1000".
std::string boundText(double bound) { return fixedText(bound, 0); }

double fieldValue(const Widget& field, const Widget& label, char separator, SettingRange range) {
  const std::optional<double> value = parseEntryNumber(field.text, separator);
  if (!value || *value < 0) throw ConversionError(msg::controlFieldInvalid(label.caption, field.text));
  if (*value < range.lowest || *value > range.highest)
    throw ConversionError(
        msg::controlFieldOutOfRange(label.caption, field.text, boundText(range.lowest), boundText(range.highest)));
  return *value;
}

// The settings of the window, or the defaults when there is none.
ControlSettings settingsOf(const MainCommands& window) {
  return window.fControl ? controlSettings(*window.fControl) : ControlSettings{};
}

bool allExist(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (!files::isRegularFile(working::file(name))) return false;
  return true;
}

std::optional<ControlSection> surveySection(const ControlSettings& settings) {
  if (!allExist({working::kTaheo, working::kTahDat, working::kObCat})) return std::nullopt;
  return surveyChecks(working::file(working::kTahDat), working::file(working::kObCat), settings);
}

std::optional<ControlSection> resectionSection(const ControlSettings& settings) {
  if (!allExist({working::kOluz, working::kOluzDat, working::kObCat})) return std::nullopt;
  return resectionChecks(working::file(working::kOluzDat), working::file(working::kObCat), settings);
}

// Writes the report and shows it in the window's pane.
void writeReport(TfControl* window, LineBlock lines) {
  const std::string name = working::file(working::kKontrol);
  files::saveBlock(name, lines);
  lines.clear();
  if (window) showListing(window->Memo1, name);
}

void rewriteSection(MainCommands& window, ControlPart part, ControlSection section) {
  const std::string name = working::file(working::kKontrol);
  const LineBlock previous = files::isRegularFile(name) ? LineBlock::fromBytes(files::readAll(name)) : LineBlock();
  writeReport(window.fControl, mergeControlReport(previous, part, std::move(section)));
}

}  // namespace

ControlSettings controlSettingsOrDefaults(const MainCommands& window) {
  try {
    return settingsOf(window);
  } catch (const CommandError&) {
    return ControlSettings{};
  }
}

ControlSettings controlSettings(const TfControl& w) {
  const char sep = w.localeDecimalSeparator;
  ControlSettings s;
  s.instrument.angleSec = fieldValue(w.Edit1, w.Label1, sep, kAngleErrorRangeSec);
  s.instrument.distanceMm = fieldValue(w.Edit2, w.Label2, sep, kDistanceErrorRangeMm);
  s.instrument.distancePpm = fieldValue(w.Edit3, w.Label3, sep, kDistancePpmRange);
  s.instrument.centringMm = fieldValue(w.Edit4, w.Label4, sep, kCentringErrorRangeMm);
  s.instrument.heightMm = fieldValue(w.Edit5, w.Label5, sep, kHeightErrorRangeMm);
  s.planeLimitMm = fieldValue(w.Edit6, w.Label6, sep, kLimitRangeMm);
  s.heightLimitMm = fieldValue(w.Edit7, w.Label7, sep, kLimitRangeMm);
  s.controlPlaneMm = fieldValue(w.Edit8, w.Label8, sep, kLimitRangeMm);
  s.controlHeightMm = fieldValue(w.Edit9, w.Label9, sep, kLimitRangeMm);
  return s;
}

void rewriteSurveyControl(MainCommands& window) {
  const ControlSettings settings = settingsOf(window);
  rewriteSection(window, ControlPart::Survey,
                 surveyChecks(working::file(working::kTahDat), working::file(working::kObCat), settings));
}

void rewriteResectionControl(MainCommands& window) {
  const ControlSettings settings = settingsOf(window);
  rewriteSection(window, ControlPart::Resection,
                 resectionChecks(working::file(working::kOluzDat), working::file(working::kObCat), settings));
}

std::unique_ptr<ControlReportStream> ControlReportStream::open(MainCommands& window, ControlPart part) {
  try {
    return std::make_unique<ControlReportStream>(window, part, settingsOf(window));
  } catch (const CommandError&) {
    return nullptr;
  }
}

ControlReportStream::ControlReportStream(MainCommands& window, ControlPart part, const ControlSettings& settings)
    : window_(window),
      part_(part),
      settings_(settings),
      other_([&]() -> std::optional<ControlSection> {
        const std::string name = working::file(working::kKontrol);
        if (!files::isRegularFile(name)) return std::nullopt;
        return findSection(LineBlock::fromBytes(files::readAll(name)),
                           part == ControlPart::Survey ? ControlPart::Resection : ControlPart::Survey);
      }()),
      file_(working::file(working::kKontrol)),
      writer_(file_) {
  if (part_ == ControlPart::Resection && other_) writer_.section(*other_);
}

void ControlReportStream::finish(const ControlCounts& counts) {
  writer_.closeSection(counts);
  if (part_ == ControlPart::Survey && other_) writer_.section(*other_);
  writer_.end();
  file_.commit();
  if (window_.fControl) showListing(window_.fControl->Memo1, working::file(working::kKontrol));
}

void TfControl::remakeReport() {
  const ControlSettings settings = controlSettings(*this);
  std::optional<ControlSection> survey = surveySection(settings);
  std::optional<ControlSection> resection = resectionSection(settings);
  if (!survey && !resection) {
    ui.message(std::string(msg::kControlNoComputation));
    return;
  }
  writeReport(this, controlReport(survey, resection));
}

void TfControl::close() {
  shown = false;
  ui.hideControl();
}

void TfControl::show() {
  const std::string name = working::file(working::kKontrol);
  if (files::isRegularFile(name)) showListing(Memo1, name);
  shown = true;
  ui.showControl();
}

void MainCommands::showControlReport() {
  if (fControl) fControl->show();
}

}  // namespace tessarel
