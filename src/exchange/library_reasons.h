// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The reason GDAL or PROJ gives for a failure, as the user reads it: the
// common cases (a coordinate system not known, a parameter not valid, a full
// disk, no access) in Russian; any other reason as "ошибка библиотеки" with
// the library's own text after it in brackets, quoted (bounded, control
// bytes shown).

#include <string>
#include <string_view>

namespace tessarel::exchange {

// `number` is GDAL's error number (CPLE_*), `text` the library's message.
std::string libraryReason(int number, std::string_view text);

}  // namespace tessarel::exchange
