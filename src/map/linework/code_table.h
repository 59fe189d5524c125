// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The code table KodyTab.txt: what each field code draws, on which layer,
// and how the relief treats its points and lines. One line per code:
//
//   CODE KIND LAYER [GROUND BREAKLINE [BOUNDARY]] [SIGN]
//
//   KIND       точка (a symbol), линия (an open line), контур (a closed area)
//   LAYER      the layer of the drawing and of the export (one word: "_"
//              for a blank)
//   GROUND     + the points lie on the ground and enter the terrain model,
//              - they do not (roofs, tree tops, poles, hatches); default +
//   BREAKLINE  + the lines are breaklines of the terrain model (kerbs, slope
//              tops and bottoms, water edges, road edges), -: not; default -
//   BOUNDARY   + a closed line of the code is the edge of the surveyed ground:
//              the terrain model is what lies inside it; default -
//   SIGN       the conventional sign's name, optional
// GROUND and BREAKLINE go together: both or neither; BOUNDARY only after
// them. "да"/"нет" read as "+"/"-".
// Blank lines and lines starting with '#' are skipped. Codes are compared
// without regard to letter case. Windows-1251 or UTF-8.
//
// A line that cannot be taken is a note naming it; the rest is used.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "map/linework/line_work.h"

namespace tessarel::linework {

struct CodeEntry {
  std::string code;  // capitals, UTF-8
  CodeKind kind = CodeKind::Point;
  std::string layer;  // UTF-8
  bool ground = true;
  bool breakline = false;
  bool boundary = false;
  std::string sign;  // UTF-8, may be empty
  std::size_t line = 0;
};

struct CodeTable {
  std::vector<CodeEntry> entries;  // in the order of the file
  std::vector<Note> notes;

  // The entry of `code` (any letter case), or nullptr.
  const CodeEntry* find(std::string_view code) const;
};

// Reads the bytes of a code table; `fileName` names it in notes.
CodeTable readCodeTable(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::linework
