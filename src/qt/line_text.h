// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A pane's line as the screen shows it: the bytes read as UTF-8, one cell
// per character, so that columns of a file line up on a fixed-pitch font.
// The model keeps the bytes themselves; they are decoded only here, one line
// at a time.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace tessarel::qt {

// A tab runs on to the next multiple of this many cells.
inline constexpr std::size_t kTabCells = 8;

// A cell that only continues the tab before it: it is drawn blank and copied
// as nothing.
inline constexpr char32_t kTabFill = 0x110000;

// The characters of a line, one per cell. A byte that does not begin a
// well-formed UTF-8 sequence shows as one U+FFFD; a tab is followed by
// kTabFill cells up to the next tab stop.
std::u32string cellsOf(std::string_view bytes);

// How many cells the line takes: the size of cellsOf(bytes), found without
// building it. A line of ASCII without tabs costs one pass over its bytes.
std::size_t cellCount(std::string_view bytes);

// The text of some cells as it is copied: the characters of the line, tabs
// included, tab fills left out.
QString copiedText(std::u32string_view cells);

// The text of some cells as it is drawn: one character per cell, a tab and
// its fills as blanks.
QString drawnText(std::u32string_view cells);

}  // namespace tessarel::qt
