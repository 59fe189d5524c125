// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The test example's catalog, field file and task file in their normalised
// layouts, as the normalisers leave them, with CR LF line ends.

#include <string>
#include <vector>

#include "base/files.h"

namespace tessarel::test {

inline std::string crlf(const std::vector<std::string>& lines) { return files::joinLines(lines); }

inline const std::vector<std::string> kCatalogLines = {
    "     7",
    "   Helen 588240.000 2254100.000 325.000",
    "BazaJKT0 593500.000 2325500.000 215.700",
    "  pp1111 593718.950 2324953.470 225.123",
    "  pp2222 593951.780 2325309.070 205.321",
    "  pp3333 593816.320 2325635.030 200.555",
    "  pp4444 593420.500 2325596.930 255.000",
    "  pp5555 593350.650 2325201.120 235.222",
};

// The first station block of the field file.
inline const std::vector<std::string> kFirstStationLines = {
    "BazaJKT0",
    " 1.620     89 59 55",
    "   Helen",
    "HelenJKT   0  0  0   500.000   0.000  89 59 55",
    "       2  30 26 24   115.732   1.600  77 54 18",
    "       3  79 46  0    99.135   1.600 102  2  6",
    "       4 118 34 54    78.012   1.600  64 59  0",
    "       5  84 18 12    69.604   1.600 115  3 30",
    "       6  16 57  6    64.496   1.600  47 55 30",
    "      T1  53 54 54   149.176   1.620  90  0 16",
};

// The two tasks of the task file.
inline const std::vector<std::string> kTaskLines = {
    "  pp2222   0  0  0", "  pp5555 288 41 26   168.954   1.600  89 28 42", "    olT1  1.580    90  0  6", "",
    "   Helen   0  0  0", "  pp1111 129 35 22   268.954   1.600  91 12 36", "    olT2  1.620    89 59 55",
};

}  // namespace tessarel::test
