// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The tooltips of the main window's controls: where a newcomer begins, what
// each picked file is, the program's version. Texts in app/messages.h.

#include <string>
#include <string_view>

namespace tessarel {

// The tooltip of the main window's control of that name; empty for none.
std::string tooltipOf(std::string_view control);

}  // namespace tessarel
