// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The command dispatch and the read commands, in process.

#include "commands/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/errors.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using test::RecordingUi;
using test::slurp;
using test::spit;

TEST(ReadCommands, ASecondClickReadsTheFileAgain) {
  test::TempWorkDir dir;
  RecordingUi ui;
  Session s(ui);
  spit("ObCat.txt", "1\nHelen 1 2 3\n");
  s.type(s.fMain.FileNameEdit1, "ObCat.txt");
  s.click(s.fMain.Button1);
  EXPECT_FALSE(s.fMain.FileNameEdit1.enabled);
  spit("ObCat.txt", "2\nT9 4 5 6\nT10 7 8 9\n");
  EXPECT_EQ(s.click(s.fMain.Button1), Session::Outcome::Ran);  // the button stays enabled
  EXPECT_EQ(s.fMain.Memo1.lines, (std::vector<std::string>{"2", "T9 4 5 6", "T10 7 8 9"}));
  EXPECT_EQ(slurp("ob.cat"), "2\r\nT9 4 5 6\r\nT10 7 8 9\r\n");
  EXPECT_TRUE(ui.events.empty());
}

TEST(ReadCommands, ReadingFieldOrTaskFileFirstLeavesTheReportFolderEmpty) {
  test::TempWorkDir dir;
  RecordingUi ui;
  Session s(ui);
  std::filesystem::create_directory("job");
  spit("job/PluzLeicaDat.txt", "T1\r\n");
  spit("job/OluzLeicaDat.txt", "pp2222 0 0 0\r\n");
  s.type(s.fMain.FileNameEdit2, "job/PluzLeicaDat.txt");
  s.type(s.fMain.FileNameEdit3, "job/OluzLeicaDat.txt");
  s.click(s.fMain.Button2);
  s.click(s.fMain.Button13);
  EXPECT_EQ(s.fMain.DirectoryEdit1.text, "");
  EXPECT_TRUE(s.fMain.Button15.enabled);
  EXPECT_EQ(slurp("Oluz_Leica405.dat"), "pp2222 0 0 0\r\n");
}

// A window whose handlers fail in the ways a command can fail.
TEST(Dispatch, AnErrorEndsTheCommandAsAMessageAndTheProgramGoesOn) {
  test::TempWorkDir dir;
  RecordingUi ui;
  Session s(ui);
  s.type(s.fMain.FileNameEdit1, "missing.txt");
  EXPECT_EQ(s.click(s.fMain.Button1), Session::Outcome::Ran);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events.front(), "message: Не удалось открыть файл \"missing.txt\": файл или папка не найдены");
  EXPECT_TRUE(s.fMain.FileNameEdit1.enabled);
  ui.events.clear();
  // The next command runs normally.
  spit("missing.txt", "x\r\n");
  s.click(s.fMain.Button1);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_FALSE(s.fMain.FileNameEdit1.enabled);
}

TEST(Dispatch, DisabledControlsRunNothingAndFieldsKeepTheirLimits) {
  RecordingUi ui;
  Session s(ui);
  EXPECT_EQ(s.click(s.fMain.Button9), Session::Outcome::Disabled);
  EXPECT_EQ(s.click(s.fMain.Button22), Session::Outcome::Disabled);
  EXPECT_EQ(s.type(s.fMain.DirectoryEdit1, "/tmp/"), Session::Outcome::Disabled);
  EXPECT_EQ(s.fMain.DirectoryEdit1.text, "");
  EXPECT_EQ(s.click(s.fMain.Memo1), Session::Outcome::NoHandler);
  s.type(s.fMain.Edit19, "olT1olT1olT1");
  EXPECT_EQ(s.fMain.Edit19.text, "olT1olT1");
  s.type(s.fMain.MaskEdit1, "9a0006");
  EXPECT_EQ(s.fMain.MaskEdit1.text, "9_-00-06");
  EXPECT_EQ(s.find("fGuide.Button6"), &s.fGuide.Button6);
  EXPECT_EQ(s.find("Button6"), &s.fMain.Button6);
  EXPECT_EQ(s.find("fGuide.Edit1"), nullptr);
}

TEST(Dispatch, HelpShowsTheGuideAndClosingOnlyHidesIt) {
  RecordingUi ui;
  Session s(ui);
  EXPECT_FALSE(s.fGuide.shown);
  s.click(s.fMain.Button10);
  EXPECT_TRUE(s.fGuide.shown);
  s.click(s.fGuide.Button2);
  s.click(s.fGuide.BitBtn1);
  EXPECT_FALSE(s.fGuide.shown);
  s.click(s.fMain.Button10);
  EXPECT_TRUE(s.fGuide.Memo2.visible);
  EXPECT_EQ(s.fGuide.Memo2.place, (Place{2, 2, 315, 380}));  // shown as it was left
  EXPECT_EQ(ui.take(), (std::vector<std::string>{"show guide", "hide guide", "show guide"}));
}

TEST(StartUp, EveryControlOfTheMainWindowHasItsPlaceAndState) {
  RecordingUi ui;
  Session s(ui);
  const auto& m = s.fMain;
  EXPECT_EQ(m.controls().size(), 82u);  // 30 labels, 19 fields, 24 buttons, 5 panes, 4 pickers
  for (const Widget* c : m.controls()) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ(m.find(c->name), c);
    if (c->kind == Kind::Pane) {
      EXPECT_TRUE(c->lines.empty());
    }
    const bool disabledAtStart = c->name == "DirectoryEdit1" || c->name == "Button15" || c->name == "Button6" ||
                                 c->name == "Button12" || c->name == "Button17" || c->name == "Button19" ||
                                 c->name == "Button20" || c->name == "Button21" || c->name == "Button9" ||
                                 c->name == "Button22";
    EXPECT_EQ(c->enabled, !disabledAtStart);
    const bool clickable = c->kind == Kind::Button || c->kind == Kind::BitBtn;
    EXPECT_EQ(m.clickHandler(*c) != nullptr, clickable && c->name != "Button9" && c->name != "Button22");
  }
  EXPECT_EQ(m.Memo3.place, (Place{648, 90, 724, 340}));
  EXPECT_EQ(m.Button1.caption, "Читать из файла  ObCat.txt");
  EXPECT_EQ(m.Button15.caption, "Добавить задачу в  файл OluzLeicaDat.txt");
  EXPECT_EQ(m.Edit12.text, "_____________");
  EXPECT_EQ(m.MaskEdit1.text, "90-00-00");
  EXPECT_EQ(m.Edit1.maxLength, 8u);
  EXPECT_TRUE(m.Edit17.rightAligned);
  // The statement panes cover the particulars panel: created after it.
  auto order = [&](const Widget& c) {
    return std::find(m.controls().begin(), m.controls().end(), &c) - m.controls().begin();
  };
  EXPECT_LT(order(m.Edit6), order(m.Memo3));
  EXPECT_LT(order(m.Button11), order(m.Memo5));
  EXPECT_LT(order(m.Label9), order(m.Label6));
}

}  // namespace
}  // namespace tessarel
