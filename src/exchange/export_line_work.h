// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The line work as layers of the export: one layer per layer of the code
// table, its lines as line features and its contours as areas, each with
// the attributes code, layer, length and area (metres, square metres).
//
// A closed line is written closed (a closed polyline in DXF, a ring in the
// GIS formats); an arc is written as the chords of its circle, at most 4°
// apart, through its measured points. `withHeights`: the vertices keep their
// heights (3-D polylines); without, the lines are plane (height 0 in DXF).

#include <vector>

#include "exchange/export_layers.h"
#include "map/linework/line_work.h"

namespace tessarel::exchange {

// The layers of `work`, in the order their first line was started. A layer
// whose name is taken by a layer of the results, or holds lines and
// contours both, gets a suffix; characters a file name cannot hold become
// "_".
std::vector<ExportLayer> lineWorkLayers(const linework::LineWork& work, bool withHeights);

// The field code of every point the line work names, with its code table
// layer: a point of several lines keeps the code of the first line started
// through it, a point of a point code (or marked "no line") its own.
PointCodes pointCodes(const linework::LineWork& work);

}  // namespace tessarel::exchange
