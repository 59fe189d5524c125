// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The control report as the commands keep it: each computation, when it has
// run to its end, rewrites its section of Kontrol from the working files it
// computed from, with the settings of the window "Контроль", and the window's
// pane shows the report.

#include <cstddef>
#include <optional>

#include "reports/control_settings.h"
#include "reports/resection_checks.h"
#include "reports/survey_checks.h"

namespace tessarel {

class TfMain;
class TfControl;

// The settings the fields of the window hold. CommandError naming the field
// when one holds no number or a negative one.
ControlSettings controlSettings(const TfControl& window);

// After "ВЫЧИСЛИТЬ в файл PluzLeica.txt": the survey section.
void rewriteSurveyControl(TfMain& window);
// After "ВЫЧИСЛИТЬ в файл OluzLeica.txt": the resection section.
void rewriteResectionControl(TfMain& window);

// The survey section to be built station by station as the survey computes
// them (sized from the field file's bytes), with the window's settings;
// nothing when a field of the window holds no number.
std::optional<SurveySection> surveySectionFor(const TfMain& window, std::size_t fieldFileBytes);
// After the survey has run to its end: writes the section it built. With
// none, the section is made from the files, and a field that holds no number
// is reported as it is there.
void rewriteSurveyControl(TfMain& window, std::optional<SurveySection> section);

// The resection section to be built task by task as the resection solves
// them (sized from the task file's bytes), with the window's settings;
// nothing when a field of the window holds no number.
std::optional<ResectionSection> resectionSectionFor(const TfMain& window, std::size_t taskFileBytes);
// After the resection has run to its end: writes the section it built. With
// none, the section is made from the files as above, and a field that holds
// no number is reported as it is there.
void rewriteResectionControl(TfMain& window, std::optional<ResectionSection> section);

}  // namespace tessarel
