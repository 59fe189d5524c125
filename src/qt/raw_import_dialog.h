// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The dialogs of the raw import: the raw file (the filter lists every format
// the import reads) and the name of the station for measurements recorded
// before any set-up. The import itself is the core's command; this only asks
// and hands the answers over.

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class MainWindow;

// Asks for the raw file (nothing happens when the user cancels) and the
// station name (default ST1), runs the import through the session's
// dispatch and renders the window afterwards.
void runRawImportDialog(MainWindow& window, Session& session);

}  // namespace tessarel::qt
