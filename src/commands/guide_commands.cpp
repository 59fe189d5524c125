// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Commands of the guide window: showing one pane large and parking the
// others, writing the test files, closing.

#include <string>

#include "base/files.h"
#include "base/messages.h"
#include "base/quote.h"
#include "base/ui.h"
#include "commands/tf_guide.h"

namespace tessarel {
namespace {

// Where a parked pane goes: a 20-pixel strip above its button, hidden.
void park(Widget& pane, int left) {
  pane.place = {left, 360, 150, 20};
  pane.visible = false;
}

void showLarge(Widget& pane, Place place) {
  pane.place = place;
  pane.visible = true;
}

}  // namespace

void TfGuide::showGuideText() {
  showLarge(Memo1, {2, 2, 555, 380});
  park(Memo5, 620);
  park(Memo2, 155);
  park(Memo3, 310);
  park(Memo4, 465);
}

void TfGuide::showTestCatalog() {
  showLarge(Memo2, {2, 2, 315, 380});
  park(Memo5, 620);
  park(Memo1, 2);
}

void TfGuide::showTestFieldFile() {
  showLarge(Memo3, {320, 2, 350, 380});
  park(Memo5, 620);
  park(Memo1, 2);
  park(Memo4, 465);
}

void TfGuide::showTestTaskFile() {
  showLarge(Memo4, {410, 2, 380, 380});
  park(Memo5, 620);
}

void TfGuide::showSampleStatement() { showLarge(Memo5, {1, 2, 771, 380}); }

void TfGuide::writeTestFiles() {
  const std::string folder = DirectoryEdit1.text;
  if (folder.empty()) {
    ui.message(std::string(msg::kTestPickFolder));
    ui.focus(DirectoryEdit1);
    return;
  }
  struct TestFile {
    const char* name;
    const Widget& pane;
    std::string_view question;
  };
  const TestFile testFiles[] = {
      {"ObCat.txt", Memo2, msg::kTestOverwriteCatalog},
      {"PluzLeicaDat.txt", Memo3, msg::kTestOverwriteFieldFile},
      {"OluzLeicaDat.txt", Memo4, msg::kTestOverwriteTaskFile},
  };
  for (const TestFile& testFile : testFiles) {
    // The separator is added even when the folder already ends with one.
    const std::string target = folder + "/" + testFile.name;
    if (!files::isRegularFile(target) ||
        ui.question(std::string(msg::kTestCaption), std::string(testFile.question)))
      testFile.pane.save(target);
  }
  ui.message(std::string(msg::kTestSeeFolder) + quoted(folder, Cut::Middle));
}

void TfGuide::close() {
  shown = false;
  ui.hideGuide();
}

void TfGuide::show() {
  shown = true;
  ui.showGuide();
}

}  // namespace tessarel
