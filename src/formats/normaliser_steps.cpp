#include "formats/normaliser_steps.h"

#include <string>

#include "app/files.h"
#include "app/working_files.h"

namespace tessarel {

std::optional<UserFile> copyPickedFile(TfMain& window, Control& picker, std::string_view pickMessage,
                                       std::string_view workingCopy, std::string_view missingMessage) {
  if (!window.copyPickedToWorking(picker, pickMessage, workingCopy, missingMessage)) return std::nullopt;
  // The working copy is a byte copy of the user's file: its lines are the user's.
  return UserFile(picker.text, files::loadLines(working::file(workingCopy)));
}

}  // namespace tessarel
