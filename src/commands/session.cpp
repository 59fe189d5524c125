// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/session.h"

#include <cstdlib>
#include <filesystem>
#include <locale>
#include <new>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/staging.h"
#include "base/ui.h"
#include "commands/command_heap.h"

namespace tessarel {

Session::Session(Ui& ui, char localeDecimalSeparator) : fGuide(ui), fControl(ui), fMain(ui, fGuide), ui_(ui) {
  reuseFreedBlocksWithinACommand();
  fMain.localeDecimalSeparator = localeDecimalSeparator;
  fMain.fControl = &fControl;
  fControl.localeDecimalSeparator = localeDecimalSeparator;
  // What a run killed amid a write left in this folder (base/staging.h).
  staging::removeLeftoversIn(".");
}

Widget* Session::find(std::string_view qualifiedName) {
  constexpr std::string_view kGuidePrefix = "fGuide.";
  if (qualifiedName.starts_with(kGuidePrefix)) return fGuide.find(qualifiedName.substr(kGuidePrefix.size()));
  constexpr std::string_view kControlPrefix = "fControl.";
  if (qualifiedName.starts_with(kControlPrefix)) return fControl.find(qualifiedName.substr(kControlPrefix.size()));
  return fMain.find(qualifiedName);
}

void Session::command(const std::function<void()>& body) {
  try {
    body();
  } catch (const CommandError& error) {
    ui_.message(error.what());
  } catch (const std::bad_alloc&) {
    ui_.message(msg::internalError("не хватает памяти"));
  } catch (const std::filesystem::filesystem_error& error) {
    // The system refused a file: its name and the reason in words, not the
    // library's English text.
    ui_.message(msg::fileOperationFailed(error.path1().string(), files::reasonOf(error.code().value())));
  } catch (const std::exception& error) {
    ui_.message(msg::internalError(error.what()));
  }
  releaseFreePagesOfALargeCommand();
}

Session::Outcome Session::click(Widget& control) {
  if (!control.enabled) return Outcome::Disabled;
  // Every window runs its handler the same way; only the window differs.
  const auto run = [&](auto& window, auto handler) {
    if (!handler) return Outcome::NoHandler;
    command([&] { (window.*handler)(); });
    return Outcome::Ran;
  };
  if (control.window.empty()) return run(fMain, fMain.clickHandler(control));
  if (control.window == "fControl") return run(fControl, fControl.clickHandler(control));
  return run(fGuide, fGuide.clickHandler(control));
}

Session::Outcome Session::type(Widget& control, std::string text) {
  if (!control.enabled) return Outcome::Disabled;
  control.setText(std::move(text));
  if (!control.window.empty()) return Outcome::Ran;
  if (auto handler = fMain.changeHandler(control)) command([&] { (fMain.*handler)(); });
  return Outcome::Ran;
}

char environmentDecimalSeparator() {
  try {
    std::locale user("");
    return std::use_facet<std::numpunct<char>>(user).decimal_point();
  } catch (const std::exception&) {
  }
  // The named locale is not installed: judge by its language.
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      name = value;
      break;
    }
  }
  if (!name) return '.';
  static constexpr std::string_view kCommaLanguages[] = {
      "ru", "uk", "be", "kk", "uz", "ky", "tg", "az", "hy", "ka", "de", "fr", "es", "it", "pt", "nl", "pl", "cs",
      "sk", "sl", "hr", "sr", "bg", "ro", "hu", "lt", "lv", "et", "fi", "sv", "da", "nb", "nn", "tr", "el"};
  const std::string_view language = std::string_view(name).substr(0, 2);
  for (std::string_view comma : kCommaLanguages)
    if (language == comma) return ',';
  return '.';
}

}  // namespace tessarel
