// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/tf_guide.h"

#include "commands/handler_table.h"
#include "base/messages.h"
#include "base/version.h"
#include "commands/test_example.h"

namespace tessarel {
namespace {

Widget pane(const char* name, Place place, std::vector<std::string> lines) {
  Widget c;
  c.name = name;
  c.window = "fGuide";
  c.kind = Kind::Pane;
  c.place = place;
  c.look = Look::FixedPitch;
  c.wrap = false;
  c.lines = std::move(lines);
  return c;
}

Widget button(const char* name, Place place, std::string_view caption, Look look = Look::Plain) {
  Widget c;
  c.name = name;
  c.window = "fGuide";
  c.kind = Kind::Button;
  c.place = place;
  c.caption = std::string(caption);
  c.look = look;
  return c;
}

}  // namespace

const std::string TfGuide::kCaption = std::string(kProgramName) + std::string(msg::caption::kGuideTitleName) +
                                      std::string(kVersion) + std::string(msg::caption::kGuideTitleTail);

TfGuide::TfGuide(Ui& userInterface) : ui(userInterface) {
  Memo1 = pane("Memo1", {2, 360, 150, 20}, guide::userGuide());
  Memo2 = pane("Memo2", {155, 360, 150, 20}, guide::testCatalog());
  Memo3 = pane("Memo3", {310, 360, 150, 20}, guide::testFieldFile());
  Memo4 = pane("Memo4", {464, 360, 160, 20}, guide::testTaskFile());
  Memo5 = pane("Memo5", {620, 360, 150, 20}, guide::sampleStatement());
  Button1 = button("Button1", {2, 385, 150, 19}, msg::caption::kGuideButton1);
  Button2 = button("Button2", {155, 385, 150, 19}, msg::caption::kGuideButton2);
  Button3 = button("Button3", {310, 385, 150, 19}, msg::caption::kGuideButton3);
  Button4 = button("Button4", {465, 385, 150, 19}, msg::caption::kGuideButton4);
  Button5 = button("Button5", {620, 385, 150, 19}, msg::caption::kGuideButton5);
  Label1.name = "Label1";
  Label1.window = "fGuide";
  Label1.kind = Kind::Label;
  Label1.place = {8, 408, 0, 0};
  Label1.caption = std::string(kVersionLine);
  DirectoryEdit1.name = "DirectoryEdit1";
  DirectoryEdit1.window = "fGuide";
  DirectoryEdit1.kind = Kind::DirectoryPicker;
  DirectoryEdit1.place = {256, 408, 328, 23};
  Button6 = button("Button6", {624, 410, 75, 19}, msg::kTestCaption);
  BitBtn1 = button("BitBtn1", {700, 410, 75, 19}, msg::caption::kOk, Look::OkButton);
  BitBtn1.kind = Kind::BitBtn;

  all_ = {&Memo1,   &Memo2,   &Memo3,   &Memo4,  &Memo5,          &Button1, &Button2,
          &Button3, &Button4, &Button5, &Label1, &DirectoryEdit1, &Button6, &BitBtn1};
}

Widget* TfGuide::find(std::string_view name) { return findWidget(all_, name); }
const Widget* TfGuide::find(std::string_view name) const { return findWidget(all_, name); }

TfGuide::Handler TfGuide::clickHandler(const Widget& control) const {
  static const HandlerTable<TfGuide> handlers = {
      {"Button1", &TfGuide::showGuideText}, {"Button2", &TfGuide::showTestCatalog},
      {"Button3", &TfGuide::showTestFieldFile}, {"Button4", &TfGuide::showTestTaskFile},
      {"Button5", &TfGuide::showSampleStatement}, {"Button6", &TfGuide::writeTestFiles},
      {"BitBtn1", &TfGuide::close},
  };
  return handlerOf(handlers, control);
}

}  // namespace tessarel
