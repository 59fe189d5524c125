// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The main window's model: every widget with its place, caption and
// start-up state, as the front ends render it. The commands that work on it
// are MainCommands (main_commands.h); the window's names (Button3, Memo3)
// are bound to them in one table (command_table.cpp).

#include <string>
#include <string_view>
#include <vector>

#include "base/widget.h"

namespace tessarel {

class TfMain {
 public:
  TfMain();
  TfMain(const TfMain&) = delete;
  TfMain& operator=(const TfMain&) = delete;

  static constexpr int kClientWidth = 1372;
  static constexpr int kClientHeight = 649;
  static const std::string kCaption;
  // --- Controls -------------------------------------------------------------
  Widget FileNameEdit1, FileNameEdit2, FileNameEdit3, DirectoryEdit1;
  Widget Memo1, Memo2, Memo3, Memo4, Memo5;
  Widget Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10, Button11,
      Button12, Button13, Button14, Button15, Button16, Button17, Button18, Button19, Button20, Button21, Button22,
      BitBtn1;
  // Uncovers the particulars panel (the eight particulars can then be edited).
  Widget Button23;
  Widget Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14,
      Edit15, Edit16, Edit17, Edit19, MaskEdit1;
  Widget Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
      Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24,
      Label25, Label26, Label27, Label28, Label29, Label30;

  // Every control, in creation order (later ones are drawn over earlier ones).
  const std::vector<Widget*>& controls() const { return all_; }
  // The control of that name, or nullptr.
  Widget* find(std::string_view name);
  const Widget* find(std::string_view name) const;

 private:
  std::vector<Widget*> all_;
};

}  // namespace tessarel
