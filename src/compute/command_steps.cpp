#include "compute/command_steps.h"

#include <algorithm>

#include "app/control.h"
#include "app/cp1251.h"
#include "app/files.h"
#include "app/tf_main.h"
#include "app/ui.h"

namespace tessarel {

bool copyPickedToWorking(Ui& ui, Control& picker, std::string_view pickMessage, std::string_view workingFile,
                         std::string_view missingMessage) {
  if (picker.text.empty()) {
    ui.message(std::string(pickMessage));
    ui.focus(picker);
    return false;
  }
  const std::string target = working::file(workingFile);
  files::copy(picker.text, target);
  if (!files::isRegularFile(target)) {
    ui.message(std::string(missingMessage));
    return false;
  }
  return true;
}

void showListing(Control& pane, std::vector<std::string> listing) {
  for (std::string& line : listing)
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      line = cp1251::toUtf8(line);
  pane.setLines(std::move(listing));
}

}  // namespace tessarel
