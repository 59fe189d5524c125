// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The dispatch shared by the windows: each window keeps a table from the
// name of a control to its handler, and looks a control up in it.

#include <map>
#include <string_view>

#include "base/widget.h"

namespace tessarel {

template <typename Window>
using HandlerTable = std::map<std::string_view, void (Window::*)()>;

// The handler of `control` in `table`, or nullptr when it has none.
template <typename Window>
void (Window::*handlerOf(const HandlerTable<Window>& table, const Widget& control))() {
  const auto it = table.find(control.name);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace tessarel
