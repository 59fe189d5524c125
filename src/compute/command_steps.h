#pragma once
// Steps the computation commands share around the computing itself.

#include <string>
#include <string_view>
#include <vector>

namespace tessarel {

class Ui;
struct Control;

// Copies the file picked in `picker` over a working file, replacing it. False,
// after its message, when nothing is picked (the focus then moves to the
// picker) or when the working copy does not exist afterwards.
bool copyPickedToWorking(Ui& ui, Control& picker, std::string_view pickMessage, std::string_view workingFile,
                         std::string_view missingMessage);

// Shows a listing (Windows-1251 bytes) in a pane, every line converted to
// the program's text.
void showListing(Control& pane, const std::vector<std::string>& listing);

}  // namespace tessarel
