// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A DXF drawing read as its group-code/value pairs, and 3DFACE entities
// added to a drawing GDAL has written.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export_layers.h"

namespace tessarel::exchange {

// One pair of an ASCII DXF: the group code (its line, spaces around it
// allowed) and the value (its line without the line end). `begin` is the
// offset of the code's line, `end` the offset after the value's line end.
struct DxfPair {
  int code = 0;
  std::string_view value;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The pairs of `bytes`, which they view; nothing when a code line is not a
// whole number in 0..1071, a code has no value line after it, or a line end
// other than LF or CR LF is met.
std::optional<std::vector<DxfPair>> readDxfPairs(std::string_view bytes);

// A triangle in CAD axes (east, north, height).
using DxfFace = std::array<GisPoint, 3>;

// The drawing `dxf` (as GDAL's DXF writer writes it) with the layer `layer`
// added to its LAYER table when it has none of that name, and a 3DFACE on
// that layer for each face (fourth corner = third) at the end of its
// ENTITIES section; both written by dxflib, with handles from the drawing's
// $HANDSEED on (above every handle it holds), owned by the LAYER table and
// by the model space, and $HANDSEED moved past them. Every other byte is
// kept. `scratch` is a file name dxflib may write to. Nothing when the
// drawing lacks a part that is needed (header seed, LAYER table, model
// space, ENTITIES) or dxflib could not write.
std::optional<std::string> addDxfFaces(std::string_view dxf, const std::string& layer,
                                       const std::vector<DxfFace>& faces, const std::string& scratch);

}  // namespace tessarel::exchange
