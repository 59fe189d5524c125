// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/script_runner.h"

#include <deque>
#include <string_view>

#include "base/widget.h"
#include "commands/session.h"
#include "base/ui.h"
#include "batch/command_verbs.h"

namespace tessarel::batch {
namespace {

// The user interface of a script: messages and questions are printed,
// answers come from the script.
class ScriptUi : public Ui {
 public:
  explicit ScriptUi(std::ostream& out) : out_(out) {}

  void message(const std::string& text) override { out_ << "message: " << text << '\n'; }
  void report(const std::string&, const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) out_ << "message: " << line << '\n';
  }
  bool question(const std::string& caption, const std::string& text) override {
    bool yes = false;
    if (!answers_.empty()) {
      yes = answers_.front();
      answers_.pop_front();
    }
    out_ << "question [" << caption << "]: " << text << " -> " << (yes ? "yes" : "no") << '\n';
    return yes;
  }
  void focus(const Widget& control) override { out_ << "focus: " << control.qualifiedName() << '\n'; }
  void showGuide() override {}
  void hideGuide() override {}
  void showControl() override {}
  void hideControl() override {}
  void quit() override { quit_ = true; }

  void queueAnswer(bool yes) { answers_.push_back(yes); }
  bool quitRequested() const { return quit_; }

 private:
  std::ostream& out_;
  std::deque<bool> answers_;
  bool quit_ = false;
};

struct ScriptError {
  std::string text;
};

bool holdsText(const Widget& c) {
  return c.kind == Kind::Edit || c.kind == Kind::MaskEdit || c.kind == Kind::FilePicker ||
         c.kind == Kind::DirectoryPicker;
}

void printState(std::ostream& out, std::string_view name, bool enabled, bool visible, const Place& p) {
  out << name << (enabled ? " enabled " : " disabled ") << (visible ? "visible " : "hidden ") << p.left << ' '
      << p.top << ' ' << p.width << ' ' << p.height << '\n';
}

}  // namespace

int runScript(std::istream& script, const std::string& scriptName, std::ostream& out, std::ostream& err,
              char localeDecimalSeparator) {
  ScriptUi ui(out);
  Session session(ui, localeDecimalSeparator);
  std::string line;
  std::size_t lineNumber = 0;
  try {
    while (std::getline(script, line)) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.front() == '#') continue;

      const auto verbEnd = line.find(' ');
      const std::string verb = line.substr(0, verbEnd);
      const std::string rest = verbEnd == std::string::npos ? std::string() : line.substr(verbEnd + 1);
      const auto nameEnd = rest.find(' ');
      const std::string name = rest.substr(0, nameEnd);
      const std::string argument = nameEnd == std::string::npos ? std::string() : rest.substr(nameEnd + 1);

      if (verb == "echo") {
        out << rest << '\n';
        continue;
      }
      if (verb == "close") {
        out << "exit 0\n";
        return 0;
      }
      if (verb == "answer") {
        if (rest != "yes" && rest != "no") throw ScriptError{"answer takes yes or no"};
        ui.queueAnswer(rest == "yes");
        continue;
      }
      if (verb == "state" && name == "fGuide") {
        printState(out, name, true, session.fGuide.shown, {0, 0, TfGuide::kClientWidth, TfGuide::kClientHeight});
        continue;
      }
      if (verb == "state" && name == "fControl") {
        printState(out, name, true, session.fControl.shown,
                   {0, 0, TfControl::kClientWidth, TfControl::kClientHeight});
        continue;
      }
      if (const CommandVerb* commandVerb = findCommandVerb(verb)) {
        const auto arguments = splitArguments(rest);
        if (!arguments) throw ScriptError{"a quote is not closed"};
        if (arguments->size() < commandVerb->minArguments || arguments->size() > commandVerb->maxArguments)
          throw ScriptError{"usage: " + std::string(commandVerb->usage)};
        session.command([&] { commandVerb->run(session, *arguments); });
        if (ui.quitRequested()) {
          out << "exit 0\n";
          return 0;
        }
        continue;
      }
      if (verb != "set" && verb != "click" && verb != "print" && verb != "state")
        throw ScriptError{"unknown verb \"" + verb + "\""};

      Widget* control = session.find(name);
      if (!control) throw ScriptError{"unknown control \"" + name + "\""};

      if (verb == "set") {
        if (!holdsText(*control)) throw ScriptError{"\"" + name + "\" holds no text to set"};
        if (session.type(*control, argument) == Session::Outcome::Disabled) out << "disabled: " << name << '\n';
      } else if (verb == "click") {
        switch (session.click(*control)) {
          case Session::Outcome::Disabled:
            out << "disabled: " << name << '\n';
            break;
          case Session::Outcome::NoHandler:
            throw ScriptError{"\"" + name + "\" has no click command"};
          case Session::Outcome::Ran:
            break;
        }
        if (ui.quitRequested()) {
          out << "exit 0\n";
          return 0;
        }
      } else if (verb == "print") {
        if (control->kind == Kind::Pane) {
          for (const auto& paneLine : control->lines) out << paneLine << '\n';
        } else if (holdsText(*control)) {
          out << control->text << '\n';
        } else {
          out << control->caption << '\n';
        }
      } else {
        printState(out, name, control->enabled, control->visible, control->place);
      }
    }
  } catch (const ScriptError& error) {
    out.flush();
    err << scriptName << ":" << lineNumber << ": " << error.text << '\n';
    return 2;
  }
  return 0;
}

}  // namespace tessarel::batch
