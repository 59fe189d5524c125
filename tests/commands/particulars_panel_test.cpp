// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The particulars panel under the statement panes: Button23 uncovers it,
// Button11 covers it again.

#include <gtest/gtest.h>

#include "base/messages.h"
#include "commands/session.h"
#include "support/recording_ui.h"

namespace tessarel::test {
namespace {

bool overlap(const Place& a, const Place& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

class ParticularsPanel : public ::testing::Test {
 protected:
  RecordingUi ui;
  Session session{ui};
  MainCommands& main = session.fMain;
  const Place memo3AtStart = main.Memo3.place, label6AtStart = main.Label6.place, memo5AtStart = main.Memo5.place,
              edit11AtStart = main.Edit11.place;
};

TEST_F(ParticularsPanel, UncoverAndCoverAgain) {
  EXPECT_EQ(session.click(main.Button23), Session::Outcome::Ran);
  EXPECT_TRUE(ui.take().empty());
  EXPECT_EQ(main.Memo3.place, (Place{648, 240, 724, 160}));
  // The column header between the header fields and the pane.
  EXPECT_EQ(main.Label6.place.top, 226);
  EXPECT_GE(main.Label6.place.top, main.Edit10.place.top + main.Edit10.place.height);
  EXPECT_EQ(main.Memo5.place, (Place{650, 405, 723, 75}));
  // The serial-number field right of its label, within the window.
  EXPECT_EQ(main.Edit11.place, (Place{1220, 202, 148, 23}));
  EXPECT_LE(main.Edit11.place.left + main.Edit11.place.width, TfMain::kClientWidth);

  // Uncovered, the panes leave the particulars fields and Button11 free.
  for (const Widget* field : {&main.Edit6, &main.Edit7, &main.Edit8, &main.Edit9, &main.Edit10, &main.Edit11,
                               &main.Edit12, &main.Edit13, &main.Button11}) {
    EXPECT_FALSE(overlap(field->place, main.Memo3.place)) << field->name;
    EXPECT_FALSE(overlap(field->place, main.Memo5.place)) << field->name;
  }

  EXPECT_EQ(session.click(main.Button11), Session::Outcome::Ran);
  EXPECT_EQ(ui.take(), std::vector<std::string>{"message: " + std::string(msg::kNextSteps)});
  EXPECT_EQ(main.Memo3.place, memo3AtStart);
  EXPECT_EQ(main.Label6.place, label6AtStart);
  EXPECT_EQ(main.Memo5.place, memo5AtStart);
  EXPECT_EQ(main.Edit11.place, edit11AtStart);
  EXPECT_EQ(main.Edit6.text, "Многоэтажный многоквартирный жилой дом с подземной автопарковкой и аквапарком");

  // Covered already: nothing moves, the message comes every time.
  session.click(main.Button11);
  EXPECT_EQ(ui.take().size(), 1u);
  EXPECT_EQ(main.Memo3.place, memo3AtStart);
}

TEST_F(ParticularsPanel, UncoverButtonCoversNothing) {
  EXPECT_TRUE(main.Button23.enabled);
  EXPECT_TRUE(main.Button23.visible);
  EXPECT_EQ(main.Button23.kind, Kind::Button);
  EXPECT_FALSE(main.Button9.enabled);
  for (bool uncovered : {false, true}) {
    if (uncovered) session.click(main.Button23);
    for (const Widget* c : main.controls()) {
      if (c == &main.Button23) continue;
      EXPECT_FALSE(overlap(c->place, main.Button23.place)) << c->name;
    }
    const Place p = main.Button23.place;
    EXPECT_LE(p.left + p.width, main.Button21.place.left);
    EXPECT_LE(p.top + p.height, TfMain::kClientHeight);
  }
}

}  // namespace
}  // namespace tessarel::test
