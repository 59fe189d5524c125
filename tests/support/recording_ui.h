// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A Ui that records what the program shows and answers questions from a queue.

#include <deque>
#include <string>
#include <vector>

#include "base/widget.h"
#include "base/ui.h"

namespace tessarel::test {

class RecordingUi : public Ui {
 public:
  void message(const std::string& text) override { events.push_back("message: " + text); }
  void report(const std::string& caption, const std::vector<std::string>& lines) override {
    events.push_back("report [" + caption + "]");
    for (const std::string& line : lines) events.push_back("message: " + line);
  }
  bool question(const std::string& caption, const std::string& text) override {
    bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    events.push_back("question [" + caption + "]: " + text + (yes ? " -> yes" : " -> no"));
    return yes;
  }
  void focus(const Widget& control) override { events.push_back("focus: " + control.qualifiedName()); }
  void showGuide() override { events.push_back("show guide"); }
  void hideGuide() override { events.push_back("hide guide"); }
  void showControl() override { events.push_back("show control"); }
  void hideControl() override { events.push_back("hide control"); }
  void quit() override { events.push_back("quit"); }

  // The recorded events since the last call, and forgets them.
  std::vector<std::string> take() {
    std::vector<std::string> out(events.begin(), events.end());
    events.clear();
    return out;
  }

  std::deque<bool> answers;
  std::deque<std::string> events;
};

}  // namespace tessarel::test
