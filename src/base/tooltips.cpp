// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/tooltips.h"

#include "base/messages.h"
#include "base/version.h"

namespace tessarel {

std::string tooltipOf(std::string_view control) {
  if (control == "Button10") return std::string(msg::kTipHelp);
  if (control == "FileNameEdit1") return std::string(msg::kTipCatalog);
  if (control == "FileNameEdit2") return std::string(msg::kTipFieldFile);
  if (control == "FileNameEdit3") return std::string(msg::kTipTaskFile);
  if (control == "DirectoryEdit1") return std::string(msg::kTipReportFolder);
  if (control == "Label7" || control == "Label19") return msg::versionTip(kProgramName, kVersion);
  return {};
}

}  // namespace tessarel
