#include "formats/normaliser_steps.h"

#include <string>

#include "app/files.h"
#include "app/ui.h"

namespace tessarel {

std::optional<UserFile> copyPickedFile(TfMain& window, Control& picker, std::string_view pickMessage,
                                       std::string_view workingCopy, std::string_view missingMessage) {
  if (picker.text.empty()) {
    window.ui.message(std::string(pickMessage));
    window.ui.focus(picker);
    return std::nullopt;
  }
  files::copy(picker.text, working::file(workingCopy));
  if (!files::isRegularFile(working::file(workingCopy))) {
    window.ui.message(std::string(missingMessage));
    return std::nullopt;
  }
  // The working copy is a byte copy of the user's file: its lines are the user's.
  return UserFile(picker.text, files::loadLines(working::file(workingCopy)));
}

}  // namespace tessarel
