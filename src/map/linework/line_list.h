// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The line-work list: a heading, then each line with its code, layer,
// closed or open, vertex count, length (and area when closed), and its
// points in order with X, Y, H (metres, 3 decimals) and the bulge of an
// arc's segment; the points of point codes; the notes. UTF-8 lines without
// line ends (the caller writes them in the working files' code page).

#include <string>
#include <string_view>
#include <vector>

#include "map/linework/line_work.h"

namespace tessarel::linework {

// `codesFile` and `tableFile` name the files the work was built from.
std::vector<std::string> lineWorkList(const LineWork& work, std::string_view codesFile,
                                      std::string_view tableFile);

}  // namespace tessarel::linework
