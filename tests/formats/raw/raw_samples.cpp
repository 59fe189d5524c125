// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/raw_samples.h"

namespace tessarel::raw::testing {

std::string m5Sample() {
  // Each data line is 119 bytes and CR LF: the 121 of the format.
  const char* lines[] = {
      "For M5|Adr 00001|TI  START                      |                      |                      |            "
      "          | ",
      "For M5|Adr 00002|TI                             |20              1     |21             11     |22          "
      "   16     | ",
      "For M5|Adr 00003|TI                             |th          1.600 m   |ih          1.550 m   |            "
      "          | ",
      "For M5|Adr 00004|PI1 S         CP              1|Y        2000.000 m   |X        1000.000 m   |Z         "
      "100.000 m   | ",
      "For M5|Adr 00005|PI1           CP              2|SD        100.000 m   |Hz        11.6667 gon |V1        "
      "99.4444 gon | ",
      "For M5|Adr 00006|PI1           TREE          100|HD         25.000 m   |Hz        50.0000 gon |V1       "
      "101.0000 gon | ",
      "For M5|Adr 00007|PI1           CP            200|Y        2010.000 m   |X        1010.000 m   |Z          "
      "99.000 m   | ",
  };
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

}  // namespace tessarel::raw::testing
