// The commands that read the user's source files into their panes and
// working copies, and the help command.

#include <string>

#include "app/files.h"
#include "app/messages.h"
#include "app/tf_guide.h"
#include "app/tf_main.h"
#include "app/ui.h"

namespace tessarel {
namespace {

// Loads the picked file into the pane (the pane keeps its lines when the load
// fails), saves the pane to the working copy and locks the picker. `before`
// is enabled just before the picker is locked.
bool readSource(Ui& ui, Control& picker, std::string_view emptyMessage, Control& pane,
                std::string_view workingFile, Control* before = nullptr) {
  if (picker.text.empty()) {
    ui.message(std::string(emptyMessage));
    ui.focus(picker);
    return false;
  }
  pane.load(picker.text);
  pane.save(working::file(workingFile));
  if (before) before->enabled = true;
  picker.enabled = false;
  return true;
}

}  // namespace

bool TfMain::catalogReadStep() {
  if (!readSource(ui, FileNameEdit1, msg::kPickCatalog, Memo1, working::kObCat)) return false;
  Button4.enabled = true;
  return true;
}

bool TfMain::fieldFileReadStep() {
  return readSource(ui, FileNameEdit2, msg::kPickFieldFile, Memo2, working::kTahDat);
}

bool TfMain::taskFileReadStep() {
  return readSource(ui, FileNameEdit3, msg::kPickTaskFile, Memo4, working::kOluzDat, &Button15);
}

void TfMain::Button1Click() {
  if (!catalogReadStep()) return;
  // The report folder: results are delivered next to the catalog.
  DirectoryEdit1.text = files::folderOf(FileNameEdit1.text);
}

void TfMain::Button2Click() { fieldFileReadStep(); }

void TfMain::Button13Click() { taskFileReadStep(); }

void TfMain::Button10Click() { fGuide.show(); }

}  // namespace tessarel
