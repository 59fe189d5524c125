#include "reports/control_settings.h"

#include "app/cp1251.h"
#include "app/messages.h"
#include "formats/fields.h"

namespace tessarel {
namespace {

// A setting as typed: one decimal, without a trailing ".0".
std::string settingText(double value) {
  std::string text = fixedText(value, 1);
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::string reportText(std::string_view utf8) { return cp1251::fromUtf8(utf8).bytes; }

std::vector<std::string> settingsLines(const ControlSettings& s) {
  const InstrumentAccuracy& i = s.instrument;
  return {
      reportText(msg::kControlInstrument) + settingText(i.angleSec) + reportText(msg::kControlDistances) +
          settingText(i.distanceMm) + reportText(msg::kControlPpm) + settingText(i.distancePpm) +
          reportText(msg::kControlCentring) + settingText(i.centringMm) + reportText(msg::kControlHeights) +
          settingText(i.heightMm) + reportText(msg::kControlMm),
      reportText(msg::kControlLimits) + settingText(s.planeLimitMm) + reportText(msg::kControlLimitsHeight) +
          settingText(s.heightLimitMm) + reportText(msg::kControlTolerance) + settingText(s.controlPlaneMm) +
          reportText(msg::kControlLimitsHeight) + settingText(s.controlHeightMm) + reportText(msg::kControlMm),
  };
}

}  // namespace tessarel
