// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The program's own data files, compiled in from src/guide/data.

#include <map>
#include <string_view>

namespace tessarel::embedded {

// File name to bytes.
const std::map<std::string_view, std::string_view>& files();

}  // namespace tessarel::embedded
