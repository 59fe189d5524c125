// Task editing: add the task typed into the entry fields, delete the tasks
// of a new point, and the change handlers that enable the add command. Both
// commands end by running the task-file normaliser.

#include <string>

#include "app/files.h"
#include "app/messages.h"
#include "app/tf_main.h"
#include "app/ui.h"
#include "app/user_files.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "formats/task_editing.h"
#include "formats/task_file.h"
#include "formats/words.h"

namespace tessarel {
namespace {

bool hasBlank(std::string_view name) { return wordCount(name) > 1; }

}  // namespace

void TfMain::Button15Click() {
  // Source set-up: the picked task file, or the one in the catalog's folder.
  bool createdNow = false;
  if (!FileNameEdit3.text.empty()) {
    taskFileReadStep();
  } else if (!FileNameEdit1.text.empty()) {
    const std::string path = files::folderOf(FileNameEdit1.text) + std::string(msg::kTaskFileName);
    FileNameEdit3.text = path;
    if (files::isRegularFile(path)) {
      // An existing task file is never overwritten: the task is added to it.
      taskFileReadStep();
      ui.message(msg::existingTaskFilePicked(path));
    } else {
      Memo4.save(path);
      Memo4.save(working::file(working::kOluzDat));
      createdNow = true;
      Button15.enabled = true;
      FileNameEdit3.enabled = false;
      ui.message(std::string(msg::kNewTaskFile));
    }
  } else {
    // Neither a task file nor a catalog: there is no file to add the task to.
    pickerEmpty(FileNameEdit3, msg::kPickTaskFile);
    return;
  }

  if (isBlankLine(Edit14.text)) {
    ui.message(std::string(msg::kAddTaskNoMark));
    return;
  }
  if (isBlankLine(Edit15.text)) {
    ui.message(std::string(msg::kAddTaskNoReflector));
    return;
  }
  if (isBlankLine(Edit16.text)) {
    ui.message(std::string(msg::kAddTaskNoStation));
    return;
  }
  if (isBlankLine(Edit17.text)) {
    ui.message(std::string(msg::kAddTaskNoHeight));
    return;
  }

  const std::string mark = trim(Edit14.text);
  const std::string reflector = trim(Edit15.text);
  const std::string station = trim(Edit16.text);
  const double height = entryNumber(Edit17.text, localeDecimalSeparator);
  const auto zeroPlace = task_editing::zeroPlaceText(MaskEdit1.text);
  // Refuse what the normaliser would misread or refuse after the task has
  // been written into the user's file.
  if (hasBlank(mark)) {
    ui.message(msg::nameWithBlank(mark));
    return;
  }
  if (!task_editing::isReflectorText(reflector)) {
    ui.message(msg::badReflectorText(reflector));
    return;
  }
  if (hasBlank(station)) {
    ui.message(msg::nameWithBlank(station));
    return;
  }
  if (!zeroPlace) {
    ui.message(msg::badZeroPlace(MaskEdit1.text));
    return;
  }
  const files::Lines task = {task_editing::markLine(mark), reflector,
                             task_editing::stationLine(station, height, *zeroPlace)};

  const std::string taskFile = working::file(working::kOluzDat);
  if (files::isRegularFile(taskFile)) {
    const files::Lines lines = files::loadLines(taskFile);
    const bool separate = !createdNow && !lines.empty() && !lines.front().empty();
    files::Lines added;
    if (separate) added.emplace_back();
    added.insert(added.end(), task.begin(), task.end());
    // The user's file is written below before it is normalised: a file the
    // normaliser would refuse, as it is or with the task added, is refused
    // here and stays as it was.
    task_file::checkTasks(UserFile(FileNameEdit3.text, lines));
    files::Lines joined = lines;
    joined.insert(joined.end(), added.begin(), added.end());
    task_file::checkTasks(UserFile(FileNameEdit3.text, joined));
    files::appendLines(taskFile, added);
  } else {
    ui.message(std::string(msg::kNoOluzDatNew));
    files::saveLines(taskFile, task);
  }

  Memo4.load(working::file(working::kOluzDat));
  Memo4.save(FileNameEdit3.text);
  Edit15.text.clear();
  Edit16.text.clear();
  Edit17.text.clear();
  Button14Click();
}

void TfMain::Button18Click() {
  if (pickerEmpty(FileNameEdit3, msg::kPickTaskFileToDelete)) return;
  const std::string picked = FileNameEdit3.text;
  Memo4.setLines(files::splitLines(user_files::read(picked)));
  Memo4.save(working::file(working::kOluzDat));
  FileNameEdit3.enabled = false;

  files::copy(working::file(working::kOluzDat), working::file(working::kOluzV));
  const std::string key(firstBytes(trim(Edit19.text), kNameWidth));
  const UserFile userFile(picked, files::loadLines(working::file(working::kOluzV)));
  SourceLines kept;
  try {
    kept = task_editing::withoutTasksOf(userFile, key);
    // The user's file is written below before it is normalised: tasks the
    // normaliser would refuse are refused here and the file stays as it was.
    task_file::checkTasks(kept, userFile);
  } catch (const ReadError&) {
    files::remove(working::file(working::kOluzV));
    throw;
  }
  files::saveLines(working::file(working::kOluzDat), textsOf(kept));
  files::remove(working::file(working::kOluzV));

  Memo4.clear();
  Memo4.load(working::file(working::kOluzDat));
  Memo4.save(picked);
  Button14Click();
}

// The add command is enabled once all four fields hold text (blanks count);
// nothing here disables it.
namespace {
void enableAddTask(TfMain& window) {
  if (!window.Edit14.text.empty() && !window.Edit15.text.empty() && !window.Edit16.text.empty() &&
      !window.Edit17.text.empty())
    window.Button15.enabled = true;
}
}  // namespace

void TfMain::Edit14Change() { enableAddTask(*this); }
void TfMain::Edit15Change() { enableAddTask(*this); }
void TfMain::Edit16Change() { enableAddTask(*this); }
void TfMain::Edit17Change() { enableAddTask(*this); }

}  // namespace tessarel
