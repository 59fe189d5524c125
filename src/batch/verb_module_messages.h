// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The runner's texts about its modules, UTF-8.

#include <string>
#include <string_view>

#include "base/messages.h"

namespace tessarel::msg {

inline std::string moduleNotLoaded(std::string_view file, std::string_view reason) {
  return withReason(
      "Не удалось загрузить модуль программы \"" + quoted(file, Cut::Middle) + "\"; переустановите программу",
      reason);
}

}  // namespace tessarel::msg
