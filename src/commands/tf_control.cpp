// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/tf_control.h"

#include "commands/handler_table.h"
#include "base/messages.h"

namespace tessarel {
namespace {

Widget make(const char* name, Kind kind, Place place) {
  Widget c;
  c.name = name;
  c.window = "fControl";
  c.kind = kind;
  c.place = place;
  return c;
}

Widget label(const char* name, int row, std::string_view caption) {
  Widget c = make(name, Kind::Label, {8, 12 + 26 * row, 0, 0});
  c.caption = std::string(caption);
  return c;
}

Widget edit(const char* name, int row, const char* text) {
  Widget c = make(name, Kind::Edit, {260, 8 + 26 * row, 64, 23});
  c.maxLength = 12;
  c.rightAligned = true;
  c.text = text;
  return c;
}

}  // namespace

const std::string TfControl::kCaption = std::string(msg::kControlCaption);

TfControl::TfControl(Ui& userInterface) : ui(userInterface) {
  Label1 = label("Label1", 0, msg::caption::kControlLabel1);
  Label2 = label("Label2", 1, msg::caption::kControlLabel2);
  Label3 = label("Label3", 2, msg::caption::kControlLabel3);
  Label4 = label("Label4", 3, msg::caption::kControlLabel4);
  Label5 = label("Label5", 4, msg::caption::kControlLabel5);
  Label6 = label("Label6", 5, msg::caption::kControlLabel6);
  Label7 = label("Label7", 6, msg::caption::kControlLabel7);
  Label8 = label("Label8", 7, msg::caption::kControlLabel8);
  Label9 = label("Label9", 8, msg::caption::kControlLabel9);
  Edit1 = edit("Edit1", 0, "5");
  Edit2 = edit("Edit2", 1, "2");
  Edit3 = edit("Edit3", 2, "2");
  Edit4 = edit("Edit4", 3, "2");
  Edit5 = edit("Edit5", 4, "2");
  Edit6 = edit("Edit6", 5, "50");
  Edit7 = edit("Edit7", 6, "20");
  Edit8 = edit("Edit8", 7, "100");
  Edit9 = edit("Edit9", 8, "40");
  Memo1 = make("Memo1", Kind::Pane, {4, 246, 752, 276});
  Memo1.look = Look::FixedPitch;
  Memo1.wrap = false;
  Button1 = make("Button1", Kind::Button, {4, 530, 250, 25});
  Button1.caption = std::string(msg::kControlRecompute);
  BitBtn1 = make("BitBtn1", Kind::BitBtn, {681, 530, 75, 25});
  BitBtn1.caption = std::string(msg::caption::kOk);
  BitBtn1.look = Look::OkButton;

  all_ = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,  &Edit1,  &Edit2,
          &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,  &Memo1,  &Button1, &BitBtn1};
}

Widget* TfControl::find(std::string_view name) { return findWidget(all_, name); }
const Widget* TfControl::find(std::string_view name) const { return findWidget(all_, name); }

TfControl::Handler TfControl::clickHandler(const Widget& control) const {
  static const HandlerTable<TfControl> handlers = {
      {"Button1", &TfControl::remakeReport},
      {"BitBtn1", &TfControl::close},
  };
  return handlerOf(handlers, control);
}

}  // namespace tessarel
