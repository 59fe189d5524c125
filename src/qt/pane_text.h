#pragma once
// The text a pane widget shows for the lines of a pane.

#include <QString>

#include "app/control.h"

namespace tessarel::qt {

// The pane's lines joined by line breaks, read as UTF-8. Bytes that are not
// valid UTF-8 show as U+FFFD; the model keeps the bytes themselves.
QString paneText(const Control& pane);

}  // namespace tessarel::qt
