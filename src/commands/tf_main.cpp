// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/tf_main.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/version.h"

namespace tessarel {
namespace {

Widget pane(const char* name, Place place) {
  Widget c;
  c.name = name;
  c.kind = Kind::Pane;
  c.place = place;
  c.look = Look::FixedPitch;
  return c;
}

Widget button(const char* name, Place place, std::string_view caption, bool enabled = true,
               Look look = Look::Plain) {
  Widget c;
  c.name = name;
  c.kind = Kind::Button;
  c.place = place;
  c.caption = std::string(caption);
  c.enabled = enabled;
  c.look = look;
  return c;
}

Widget edit(const char* name, Place place, std::size_t maxLength = 0, bool rightAligned = false,
             std::string_view text = "") {
  Widget c;
  c.name = name;
  c.kind = Kind::Edit;
  c.place = place;
  c.maxLength = maxLength;
  c.rightAligned = rightAligned;
  c.text = std::string(text);
  return c;
}

Widget picker(const char* name, Kind kind, Place place, bool enabled = true) {
  Widget c;
  c.name = name;
  c.kind = kind;
  c.place = place;
  c.enabled = enabled;
  return c;
}

Widget label(const char* name, int left, int top, std::string_view caption, Look look = Look::Plain,
              int width = 0) {
  Widget c;
  c.name = name;
  c.kind = Kind::Label;
  c.place = {left, top, width, 0};
  c.caption = std::string(caption);
  c.look = look;
  return c;
}

}  // namespace

const std::string TfMain::kCaption = std::string(kProgramName) + std::string(msg::caption::kMainTitleName) +
                                     std::string(kVersion) + std::string(msg::caption::kMainTitleTail);

TfMain::TfMain() {
  // The particulars panel comes first: the statement panes are created after
  // it and cover it.
  Label9 = label("Label9", 935, 76, msg::kStatementTitle);
  Label10 = label("Label10", 827, 88, msg::kSurveySubtitle);
  Label11 = label("Label11", 729, 106, msg::caption::kMainLabel11);
  Label12 = label("Label12", 649, 130, msg::caption::kMainLabel12);
  Label13 = label("Label13", 721, 154, msg::caption::kMainLabel13);
  Label14 = label("Label14", 711, 178, msg::caption::kMainLabel14);
  Label15 = label("Label15", 725, 202, msg::caption::kMainLabel15);
  Label16 = label("Label16", 1043, 208, msg::caption::kMainLabel16);
  Label17 = label("Label17", 779, 496, msg::caption::kMainLabel17);
  Label18 = label("Label18", 779, 514, msg::caption::kMainLabel18);
  Label19 = label("Label19", 659, 568, std::string(kProductLine));
  Edit6 = edit("Edit6", {774, 106, 521, 23}, 0, false, msg::caption::kMainEdit6);
  Edit7 = edit("Edit7", {774, 130, 521, 23}, 0, false, msg::caption::kMainEdit7);
  Edit8 = edit("Edit8", {774, 154, 521, 23}, 0, false, msg::caption::kMainEdit8);
  Edit9 = edit("Edit9", {774, 178, 521, 23}, 0, false, msg::caption::kMainEdit9);
  Edit10 = edit("Edit10", {774, 202, 263, 23}, 0, false, msg::caption::kMainEdit10);
  Edit11 = edit("Edit11", {1211, 202, 83, 23}, 0, false, msg::caption::kMainEdit11);
  Edit12 = edit("Edit12", {1025, 484, 110, 23}, 0, false, msg::caption::kMainEdit12);
  Edit13 = edit("Edit13", {1025, 508, 110, 23}, 0, false, msg::caption::kMainEdit13);
  Button11 = button("Button11", {809, 541, 368, 16}, msg::caption::kMainButton11);

  FileNameEdit1 = picker("FileNameEdit1", Kind::FilePicker, {1, 16, 400, 23});
  FileNameEdit2 = picker("FileNameEdit2", Kind::FilePicker, {430, 16, 400, 23});
  FileNameEdit3 = picker("FileNameEdit3", Kind::FilePicker, {860, 16, 400, 23});
  DirectoryEdit1 = picker("DirectoryEdit1", Kind::DirectoryPicker, {576, 624, 701, 23}, false);

  Memo1 = pane("Memo1", {0, 88, 296, 417});
  Memo2 = pane("Memo2", {299, 88, 345, 131});
  Memo3 = pane("Memo3", {648, 90, 724, 340});
  Memo4 = pane("Memo4", {299, 286, 345, 156});
  Memo5 = pane("Memo5", {650, 435, 723, 150});

  Button1 = button("Button1", {1, 58, 293, 19}, msg::caption::kMainButton1);
  Button2 = button("Button2", {299, 58, 330, 19}, msg::caption::kMainButton2);
  Button13 = button("Button13", {299, 256, 329, 19}, msg::caption::kMainButton13);
  Button7 = button("Button7", {0, 512, 293, 19}, msg::caption::kMainButton7);
  Button4 = button("Button4", {0, 568, 291, 25}, msg::caption::kMainButton4);
  Button5 = button("Button5", {0, 600, 218, 25}, msg::caption::kMainButton5);
  Button8 = button("Button8", {299, 220, 330, 19}, msg::caption::kMainButton8);
  Button3 = button("Button3", {650, 58, 350, 19}, msg::caption::kMainButton3);
  Button14 = button("Button14", {299, 442, 336, 19}, msg::caption::kMainButton14);
  Button15 = button("Button15", {299, 568, 329, 19}, msg::caption::kMainButton15, false);
  Button18 = button("Button18", {299, 592, 235, 19}, msg::caption::kMainButton18);
  Button16 = button("Button16", {1008, 58, 350, 19}, msg::caption::kMainButton16);
  Button20 = button("Button20", {1205, 590, 95, 30}, msg::caption::kMainButton20, false);
  Button9 = button("Button9", {653, 590, 150, 30}, msg::caption::kMainButton9, false);
  Button6 = button("Button6", {805, 600, 98, 19}, msg::caption::kMainButton6, false);
  Button17 = button("Button17", {905, 600, 96, 19}, msg::caption::kMainButton17, false);
  Button12 = button("Button12", {1002, 600, 100, 19}, msg::caption::kMainButton12, false);
  Button19 = button("Button19", {1102, 600, 100, 19}, msg::caption::kMainButton19, false);
  Button21 = button("Button21", {337, 624, 233, 21}, msg::caption::kMainButton21, false, Look::DeliveryButton);
  BitBtn1 = button("BitBtn1", {1288, 2, 75, 25}, msg::caption::kMainBitBtn1, true, Look::ExitPicture);
  BitBtn1.kind = Kind::BitBtn;
  Button10 = button("Button10", {1289, 30, 75, 25}, msg::caption::kMainButton10);
  Button22 = button("Button22", {1305, 592, 60, 57}, msg::caption::kMainButton22, false, Look::SmallFixed);

  Edit1 = edit("Edit1", {5, 542, 64, 23}, 8);
  Edit2 = edit("Edit2", {77, 542, 68, 23}, 0, true);
  Edit3 = edit("Edit3", {146, 542, 74, 23}, 0, true);
  Edit4 = edit("Edit4", {226, 542, 56, 23}, 0, true);
  Edit5 = edit("Edit5", {224, 600, 55, 23}, 8);
  Edit14 = edit("Edit14", {299, 465, 80, 23}, 8);
  Edit15 = edit("Edit15", {299, 508, 345, 23});
  Edit16 = edit("Edit16", {323, 545, 48, 23}, 8);
  Edit17 = edit("Edit17", {461, 545, 56, 23}, 0, true);
  MaskEdit1 = edit("MaskEdit1", {545, 545, 64, 23}, 0, false, "90-00-00");
  MaskEdit1.kind = Kind::MaskEdit;
  Edit19 = edit("Edit19", {539, 592, 80, 23}, 8);

  Label30 = label("Label30", 16, 0, msg::caption::kMainLabel30, Look::SectionTitle);
  Label27 = label("Label27", 376, 0, msg::caption::kMainLabel27);
  Label28 = label("Label28", 768, 0, msg::caption::kMainLabel28);
  Label29 = label("Label29", 1192, 0, msg::caption::kMainLabel29);
  Label1 = label("Label1", 28, 39, msg::caption::kMainLabel1, Look::SectionTitle);
  Label2 = label("Label2", 340, 39, msg::caption::kMainLabel2, Look::SectionTitle);
  Label3 = label("Label3", 847, 39, msg::caption::kMainLabel3, Look::SectionTitle);
  Label4 = label("Label4", 5, 76, msg::caption::kNamesHeader, Look::FixedPitch);
  Label8 = label("Label8", 29, 530, msg::caption::kNamesHeader, Look::FixedPitch);
  Label5 = label("Label5", 296, 76, msg::caption::kObservationHeader, Look::FixedPitch);
  Label21 = label("Label21", 299, 274, msg::caption::kObservationHeader, Look::FixedPitch);
  Label24 = label("Label24", 299, 496, msg::caption::kObservationHeader, Look::FixedPitch);
  Label6 = label("Label6", 659, 76, msg::caption::kStatementHeader, Look::OpaqueHeader, 701);
  Label20 = label("Label20", 353, 240, msg::caption::kMainLabel20);
  Label22 = label("Label22", 389, 466, msg::caption::kMainLabel22);
  Label23 = label("Label23", 392, 480, msg::caption::kMainLabel23);
  Label25 = label("Label25", 299, 532, msg::caption::kMainLabel25);
  Label26 = label("Label26", 911, 586, msg::caption::kMainLabel26);
  Label7 = label("Label7", 5, 632, std::string(kVersionLine));
  // In the free strip of the bottom row, between the version line and Button21.
  Button23 = button("Button23", {182, 626, 150, 21}, msg::caption::kMainButton23);

  all_ = {&Label9,        &Label10,       &Label11,        &Label12,  &Label13,  &Label14,   &Label15,
          &Label16,       &Label17,       &Label18,        &Label19,  &Edit6,    &Edit7,     &Edit8,
          &Edit9,         &Edit10,        &Edit11,         &Edit12,   &Edit13,   &Button11,  &FileNameEdit1,
          &FileNameEdit2, &FileNameEdit3, &DirectoryEdit1, &Memo1,    &Memo2,    &Memo3,     &Label6,
          &Memo4,         &Memo5,         &Button1,        &Button2,  &Button13, &Button7,   &Button4,
          &Button5,       &Button8,       &Button3,        &Button14, &Button15, &Button18,  &Button16,
          &Button20,      &Button9,       &Button6,        &Button17, &Button12, &Button19,  &Button21,
          &BitBtn1,       &Button10,      &Button22,       &Edit1,    &Edit2,    &Edit3,     &Edit4,
          &Edit5,         &Edit14,        &Edit15,         &Edit16,   &Edit17,   &MaskEdit1, &Edit19,
          &Label30,       &Label27,       &Label28,        &Label29,  &Label1,   &Label2,    &Label3,
          &Label4,        &Label8,        &Label5,         &Label21,  &Label24,  &Label20,   &Label22,
          &Label23,       &Label25,       &Label26,        &Label7,   &Button23};
}

Widget* TfMain::find(std::string_view name) { return findWidget(all_, name); }
const Widget* TfMain::find(std::string_view name) const { return findWidget(all_, name); }

}  // namespace tessarel
