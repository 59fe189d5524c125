// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The guide window: the user's guide, the test example and the sample
// statement in five panes, and the TEST command that writes the test files.
// Its handlers share names with handlers of the main window and nothing else;
// their bodies are in guide/.

#include <string>
#include <string_view>
#include <vector>

#include "base/widget.h"

namespace tessarel {

class Ui;

class TfGuide {
 public:
  explicit TfGuide(Ui& ui);
  TfGuide(const TfGuide&) = delete;
  TfGuide& operator=(const TfGuide&) = delete;

  static constexpr int kClientWidth = 775;
  static constexpr int kClientHeight = 430;
  static const std::string kCaption;

  // Hidden until "ХЕЛП" shows it; closing only hides it.
  bool shown = false;

  Widget Memo1, Memo2, Memo3, Memo4, Memo5;
  Widget Button1, Button2, Button3, Button4, Button5, Button6, BitBtn1;
  Widget Label1, DirectoryEdit1;

  const std::vector<Widget*>& controls() const { return all_; }
  // The control of that name, or nullptr.
  Widget* find(std::string_view name);
  const Widget* find(std::string_view name) const;

  void showGuideText();  // the user's guide, large
  void showTestCatalog();  // the test catalog
  void showTestFieldFile();  // the test field-measurement file
  void showTestTaskFile();  // the test task file
  void showSampleStatement();  // the sample statement
  void writeTestFiles();  // TEST: write the three test files
  void close();  // close (hide) the window

  using Handler = void (TfGuide::*)();
  Handler clickHandler(const Widget& control) const;

  // Shows the window (the main window's "ХЕЛП").
  void show();

  Ui& ui;

 private:
  std::vector<Widget*> all_;
};

}  // namespace tessarel
