// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Whether a coordinate list (Taheo, Oluz) is one that a computation finished
// writing. A computation first leaves its list with a placeholder or empty
// and rewrites it whole at its end, as a count line (the number of points
// right-aligned in 10 characters) followed by exactly that many records. A
// run stopped half-way (killed, a full disk, a failed write) leaves
// something else, which must not be delivered over the user's earlier list.

#include <string_view>

namespace tessarel {

bool isFinishedCoordinateList(std::string_view bytes);

}  // namespace tessarel
