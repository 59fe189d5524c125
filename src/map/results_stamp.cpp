// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/results_stamp.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/working_files.h"

namespace tessarel::map {

std::string resultsStamp() {
  std::string stamp;
  for (std::string_view bare :
       {working::kObCat, working::kTahDat, working::kTaheo, working::kOluzDat, working::kOluz}) {
    const std::string name = working::file(bare);
    std::error_code error;
    const auto size = std::filesystem::file_size(name, error);
    if (error) {
      stamp += "-;";
      continue;
    }
    const auto changed = std::filesystem::last_write_time(name, error);
    stamp += std::to_string(size) + ":" + std::to_string(changed.time_since_epoch().count()) + ";";
  }
  return stamp;
}

}  // namespace tessarel::map
