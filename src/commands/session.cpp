// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/session.h"

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <locale>
#include <new>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/staging.h"
#include "base/ui.h"

namespace tessarel {
namespace {

// The passes of a command free large blocks (a file's bytes, the lines of a
// pass, an index) and the next pass asks for blocks of about the same size
// again. The C library would hand every block of more than 128 KiB back to
// the system when it is freed (and give back the top of the heap beyond
// 128 KiB), and the next block would then be made of fresh pages that the
// system zeroes one by one as they are first touched. Kept in the heap
// instead, a freed block is reused by the next pass; after a command
// releaseFreePagesOfALargeCommand() decides what goes back. Assumes the GNU
// C library's allocator (elsewhere, or under a sanitizer, mallopt does
// nothing); changes where blocks lie, never what they hold. A block of more
// than 64 MiB is still mapped on its own.
void reuseFreedBlocksWithinACommand() {
  ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

// The free heap a command may leave to the next one.
constexpr std::size_t kFreeHeapKeptBetweenCommands = std::size_t{32} << 20;

// A command on a large job frees far more than it keeps (files read,
// indexes, the lines of a report on their way to the pane). Once the free
// heap is above kFreeHeapKeptBetweenCommands its pages go back to the
// system (malloc_trim), so an idle program holds little more than its panes;
// below that they are kept, and the next command (the resection after the
// survey) reuses them instead of having them zeroed again page by page.
// Assumes the GNU C library's allocator, whose free heap mallinfo2 counts
// (under a sanitizer it counts little, and nothing is trimmed that the
// sanitizer holds); changes no byte of any output.
void releaseFreePagesOfALargeCommand() {
  if (::mallinfo2().fordblks > kFreeHeapKeptBetweenCommands) ::malloc_trim(0);
}

}  // namespace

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
