#pragma once
// The real Ui of the windows, except that messages and questions are recorded
// (questions answered from a queue) instead of opening modal dialogs, which
// would wait for a user.

#include <deque>
#include <string>
#include <vector>

#include "qt/qt_ui.h"

namespace tessarel::test {

class DialogFreeUi : public qt::QtUi {
 public:
  void message(const std::string& text) override { events.push_back("message: " + text); }
  bool question(const std::string& caption, const std::string& text) override {
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    events.push_back("question [" + caption + "]: " + text + (yes ? " -> yes" : " -> no"));
    return yes;
  }

  std::deque<bool> answers;
  std::vector<std::string> events;
};

}  // namespace tessarel::test
