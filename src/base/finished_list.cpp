// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/finished_list.h"

#include <charconv>
#include <cstddef>

#include "base/files.h"

namespace tessarel {

bool isFinishedCoordinateList(std::string_view bytes) {
  const files::Lines lines = files::splitLines(bytes);
  constexpr std::size_t kCountWidth = 10;
  if (lines.empty() || lines.front().size() != kCountWidth) return false;
  const std::string_view countLine = lines.front();
  const std::size_t digits = countLine.find_first_not_of(' ');
  if (digits == std::string_view::npos) return false;
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(countLine.data() + digits, countLine.data() + countLine.size(), count);
  if (error != std::errc() || end != countLine.data() + countLine.size()) return false;
  if (lines.size() - 1 != count) return false;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].find_first_not_of(" \t") == std::string::npos) return false;
  return true;
}

}  // namespace tessarel
