#pragma once
// The opening shared by the three normalisers.

#include <optional>
#include <string_view>

#include "app/tf_main.h"
#include "formats/source_lines.h"

namespace tessarel {

// The picker must name a file, which is copied byte for byte over its
// working copy. Returns the user's file with its lines as they are now, or
// nothing when the command ends here after its message (an empty picker, or
// no working copy after the copy).
std::optional<UserFile> copyPickedFile(TfMain& window, Control& picker, std::string_view pickMessage,
                                       std::string_view workingCopy, std::string_view missingMessage);

}  // namespace tessarel
