// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/control_settings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/cp1251.h"
#include "base/messages.h"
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

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

const std::string& reportText(std::string_view utf8) {
  // The report writes the same few texts on every line of a large job:
  // each is converted once per thread and kept. The texts are mostly the
  // catalogue's constants, met again at the same address: a small table by
  // address finds them without hashing their bytes (the bytes are still
  // compared, so a text met at an address another one had is not mistaken
  // for it).
  using Converted = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
  thread_local Converted converted;
  struct Recent {
    const char* address = nullptr;
    const Converted::value_type* entry = nullptr;
  };
  thread_local std::array<Recent, 64> recent{};
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(utf8.data()) >> 3) % recent.size()];
  if (slot.address == utf8.data() && slot.entry->first == utf8) return slot.entry->second;
  auto found = converted.find(utf8);
  if (found == converted.end()) found = converted.emplace(std::string(utf8), cp1251::fromUtf8(utf8).bytes).first;
  slot = {utf8.data(), &*found};
  return found->second;
}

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
