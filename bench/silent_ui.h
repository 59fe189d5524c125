// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The user interface of the benchmark's runs: messages are kept, questions
// are answered No, nothing is shown. The runs expect no message at all.

#include <string>
#include <vector>

#include "base/ui.h"

namespace tessarel::bench {

class SilentUi : public Ui {
 public:
  void message(const std::string& text) override { messages.push_back(text); }
  void report(const std::string&, const std::vector<std::string>& lines) override {
    messages.insert(messages.end(), lines.begin(), lines.end());
  }
  bool question(const std::string&, const std::string&) override { return false; }
  void focus(const Widget&) override {}
  void showGuide() override {}
  void hideGuide() override {}
  void showControl() override {}
  void hideControl() override {}
  void quit() override {}
  std::vector<std::string> messages;
};

}  // namespace tessarel::bench
