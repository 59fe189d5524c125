// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The particulars panel lies under the two statement panes. Button23 moves
// the panes aside so that the eight particulars can be seen and edited;
// Button11 puts them back over the panel and tells the next steps.

#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"

namespace tessarel {
namespace {

struct PaneLayout {
  int memo3Top, memo3Height;
  int label6Top;
  int memo5Top, memo5Height;
  int edit11Left, edit11Width;
};

// The panes over the panel, as the window opens.
constexpr PaneLayout kCovered{90, 340, 76, 435, 150, 1211, 83};
// The panes shortened: the title preview and the six header fields show
// above Memo3 with its column header between them and the pane, the two
// signature fields and Button11 below Memo5. The serial-number field moves
// right of the end of its label and is wide enough for its default text.
constexpr PaneLayout kUncovered{240, 160, 226, 405, 75, 1220, 148};

void setLayout(MainCommands& w, const PaneLayout& layout) {
  w.Memo3.place.top = layout.memo3Top;
  w.Memo3.place.height = layout.memo3Height;
  w.Label6.place.top = layout.label6Top;
  w.Memo5.place.top = layout.memo5Top;
  w.Memo5.place.height = layout.memo5Height;
  w.Edit11.place.left = layout.edit11Left;
  w.Edit11.place.width = layout.edit11Width;
}

}  // namespace

void MainCommands::restorePaneLayout() {
  setLayout(*this, kCovered);
  ui.message(std::string(msg::kNextSteps));
}

void MainCommands::showParticulars() { setLayout(*this, kUncovered); }

}  // namespace tessarel
