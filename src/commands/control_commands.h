// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The control report as the commands keep it: each computation, when it has
// run to its end, rewrites its section of Kontrol from the working files it
// computed from, with the settings of the window "Контроль", and the window's
// pane shows the report.

#include <memory>
#include <optional>

#include "reports/control_settings.h"
#include "base/files.h"
#include "reports/control_report.h"

namespace tessarel {

class MainCommands;
class TfControl;

// The settings the fields of the window hold. CommandError naming the field
// when one holds no number, a negative one or one outside its range (the
// message names the range, see SettingRange).
ControlSettings controlSettings(const TfControl& window);
// The settings of the window "Контроль" for a computation that weighs its
// observations by them (the free station); the defaults when there is no
// window or a field holds no number (the control report then says which).
ControlSettings controlSettingsOrDefaults(const MainCommands& window);

// After "ВЫЧИСЛИТЬ в файл PluzLeica.txt": the survey section.
void rewriteSurveyControl(MainCommands& window);
// After "ВЫЧИСЛИТЬ в файл OluzLeica.txt": the resection section.
void rewriteResectionControl(MainCommands& window);

// The control report rewritten while a computation runs: opened before it
// with the window's settings, the part of Kontrol before the computation's
// section written at once (the other section as Kontrol holds it, when that
// comes first), the section as the computation makes it (sectionLines), and
// the rest when it has run to its end (finish). Dropped before then, Kontrol
// stays as it was. A report of a large job is so never held whole.
class ControlReportStream {
 public:
  // Nothing when a field of the window holds no number, or Kontrol cannot be
  // read or its replacement made: the section is then made from the files
  // after the computation (rewriteSurveyControl, rewriteResectionControl),
  // which reports why.
  static std::unique_ptr<ControlReportStream> open(MainCommands& window, ControlPart part);

  ControlReportStream(MainCommands& window, ControlPart part, const ControlSettings& settings);
  const ControlSettings& settings() const { return settings_; }
  files::LineSink& sectionLines() { return writer_.out(); }
  // Closes the section with its counts, writes the rest, replaces Kontrol and
  // shows it in the window's pane.
  void finish(const ControlCounts& counts);

 private:
  MainCommands& window_;
  ControlPart part_;
  ControlSettings settings_;
  std::optional<ControlSection> other_;
  files::StreamedFile file_;
  ControlReportWriter writer_;
};

}  // namespace tessarel
