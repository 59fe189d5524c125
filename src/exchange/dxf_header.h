// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The header of the program's DXF drawings, and the text of their labels
// as CAD programs decode it.

#include <string>
#include <string_view>

namespace tessarel::exchange {

// The HEADER section and tables (up to the ENTITIES) of a drawing in metres,
// for GDAL's DXF writer (its HEADER option).
std::string_view dxfHeaderTemplate();

// The DXF file `bytes` with every \U+xxxx escape in a text value (group
// code 1) written with upper-case hex digits, as CAD programs write and
// read them; "\\" (an escaped backslash) is kept as it is.
std::string upperCaseUnicodeEscapes(std::string_view bytes);

}  // namespace tessarel::exchange
