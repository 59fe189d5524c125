// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The window "Контроль": the tolerances and the instrument's accuracy as
// entry fields, a pane with the lines of the control report Kontrol, and a
// button that makes the report anew from the working files with the fields
// as they stand. Its handlers share names with handlers of the other windows
// and nothing else; their bodies are in reports/.

#include <string>
#include <string_view>
#include <vector>

#include "base/widget.h"

namespace tessarel {

class Ui;

class TfControl {
 public:
  explicit TfControl(Ui& ui);
  TfControl(const TfControl&) = delete;
  TfControl& operator=(const TfControl&) = delete;

  static constexpr int kClientWidth = 760;
  static constexpr int kClientHeight = 560;
  static const std::string kCaption;

  // Hidden until shown; closing only hides it.
  bool shown = false;

  // Label1..Label9 name the fields Edit1..Edit9: angles ("), distance
  // constant (mm), distance ppm, centring (mm), heights (mm), limits of mP
  // and mH (mm), tolerances of a control shot in plane and height (mm).
  Widget Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
  Widget Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9;
  Widget Memo1;    // the lines of Kontrol
  Widget Button1;  // make the report anew
  Widget BitBtn1;  // close (hide) the window

  const std::vector<Widget*>& controls() const { return all_; }
  Widget* find(std::string_view name);
  const Widget* find(std::string_view name) const;

  void remakeReport();  // the report anew from the working files
  void close();  // close (hide) the window

  using Handler = void (TfControl::*)();
  Handler clickHandler(const Widget& control) const;

  // Shows the window, its pane refreshed from Kontrol when the file exists.
  void show();

  // The decimal separator of the user's locale, used to read the fields (a
  // point is accepted as well).
  char localeDecimalSeparator = ',';
  Ui& ui;

 private:
  std::vector<Widget*> all_;
};

}  // namespace tessarel
