#include "compute/command_steps.h"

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

void showListing(Control& pane, const std::vector<std::string>& listing) {
  std::vector<std::string> lines;
  lines.reserve(listing.size());
  for (const std::string& line : listing) lines.push_back(cp1251::toUtf8(line));
  pane.setLines(std::move(lines));
}

}  // namespace tessarel
