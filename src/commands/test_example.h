// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The test example and the texts of the guide window, as lines.

#include <string>
#include <vector>

namespace tessarel::guide {

std::vector<std::string> testCatalog();      // ObCat.txt, 8 lines
std::vector<std::string> testFieldFile();    // PluzLeicaDat.txt, 31 lines
std::vector<std::string> testTaskFile();     // OluzLeicaDat.txt, 7 lines
std::vector<std::string> userGuide();        // the user's guide
std::vector<std::string> sampleStatement();  // a printed survey statement

}  // namespace tessarel::guide
