#pragma once
// The program's name and version as the windows and statements show them.

#include <string_view>

namespace tessarel {

inline constexpr std::string_view kProgramName = "Tessarel_Rezona";
inline constexpr std::string_view kVersion = "5.2";
// The version and author line under the main window's panes.
inline constexpr std::string_view kVersionLine = "Tessarel_Rezona, v 5.2,  jkt";
// The product, version and author line of the particulars panel.
inline constexpr std::string_view kProductLine = "Таксимор-5, Tessarel_Rezona, v 5.2,  jkt";

}  // namespace tessarel
