// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The check that opens the statement and Word-copy commands: the statement
// file must be in the working directory.

#include <optional>
#include <string>
#include <string_view>

namespace tessarel {
class Ui;
struct Widget;
}  // namespace tessarel

namespace tessarel::reports {

// The name under which the statement file `bare` is opened. When it is not
// there: shows `missing`, then `howTo`, disables the command's own button and
// gives nothing.
std::optional<std::string> statementFileOrRefuse(Ui& ui, std::string_view bare, std::string_view missing,
                                                 std::string_view howTo, Widget& ownButton);

}  // namespace tessarel::reports
