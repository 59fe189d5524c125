// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Task editing: add the task typed into the entry fields, delete the tasks
// of a new point, and the change handlers that enable the add command. Both
// commands end by running the task-file normaliser.

#include <optional>
#include <string>

#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "formats/task_editing.h"
#include "formats/task_file.h"
#include "formats/words.h"

namespace tessarel {
namespace {

bool hasBlank(std::string_view name) { return wordCount(name) > 1; }

// The fields a task needs, in the order they are checked, each with the
// message shown when it is empty.
struct RequiredField {
  Widget MainCommands::*field;
  std::string_view emptyMessage;
};
constexpr RequiredField kRequiredFields[] = {
    {&MainCommands::Edit14, msg::kAddTaskNoMark},
    {&MainCommands::Edit15, msg::kAddTaskNoReflector},
    {&MainCommands::Edit16, msg::kAddTaskNoStation},
    {&MainCommands::Edit17, msg::kAddTaskNoHeight},
};

// The file the task goes to: the picked task file, or the one in the
// catalog's folder (picked when it exists, made now when it does not).
// Whether it was made now, or nothing when the command ends here after its
// message.
std::optional<bool> chooseTaskFile(MainCommands& w) {
  if (!w.FileNameEdit3.text.empty()) {
    w.taskFileReadStep();
    return false;
  }
  if (w.FileNameEdit1.text.empty()) {
    // Neither a task file nor a catalog: there is no file to add the task to.
    w.pickerEmpty(w.FileNameEdit3, msg::kPickTaskFile);
    return std::nullopt;
  }
  const std::string path = files::folderOf(w.FileNameEdit1.text) + std::string(msg::kTaskFileName);
  w.FileNameEdit3.text = path;
  if (files::isRegularFile(path)) {
    // An existing task file is never overwritten: the task is added to it.
    w.taskFileReadStep();
    w.ui.message(msg::existingTaskFilePicked(path));
    return false;
  }
  w.Memo4.save(path);
  w.Memo4.save(working::file(working::kOluzDat));
  w.Button15.enabled = true;
  w.FileNameEdit3.enabled = false;
  w.ui.message(std::string(msg::kNewTaskFile));
  return true;
}

// The task's three lines from the entry fields, or nothing after the message
// of the first field that is missing or that the normaliser would misread or
// refuse once the task has been written into the user's file.
std::optional<files::Lines> taskFromFields(MainCommands& w) {
  for (const RequiredField& required : kRequiredFields)
    if (isBlankLine((w.*required.field).text)) {
      w.ui.message(std::string(required.emptyMessage));
      return std::nullopt;
    }

  const std::string mark = trim(w.Edit14.text);
  const std::string reflector = trim(w.Edit15.text);
  const std::string station = trim(w.Edit16.text);
  const double height = entryNumber(w.Edit17.text, w.localeDecimalSeparator);
  const auto zeroPlace = task_editing::zeroPlaceText(w.MaskEdit1.text);
  const struct {
    bool refused;
    std::string message;
  } checks[] = {
      {hasBlank(mark), msg::nameWithBlank(mark)},
      {!task_editing::isReflectorText(reflector), msg::badReflectorText(reflector)},
      {hasBlank(station), msg::nameWithBlank(station)},
      {!zeroPlace, msg::badZeroPlace(w.MaskEdit1.text)},
  };
  for (const auto& check : checks)
    if (check.refused) {
      w.ui.message(check.message);
      return std::nullopt;
    }
  return files::Lines{task_editing::markLine(mark), reflector,
                      task_editing::stationLine(station, height, *zeroPlace)};
}

// Appends the task to the working copy of the task file (a new one when
// there is none), one empty line before it unless the file was made now or
// is empty or begins with an empty line.
void appendTask(MainCommands& w, const files::Lines& task, bool createdNow) {
  const std::string taskFile = working::file(working::kOluzDat);
  if (!files::isRegularFile(taskFile)) {
    w.ui.message(std::string(msg::kNoOluzDatNew));
    files::saveLines(taskFile, task);
    return;
  }
  const files::Lines lines = files::loadLines(taskFile);
  const bool separate = !createdNow && !lines.empty() && !lines.front().empty();
  files::Lines added;
  if (separate) added.emplace_back();
  added.insert(added.end(), task.begin(), task.end());
  // The user's file is written after this before it is normalised: a file
  // the normaliser would refuse, as it is or with the task added, is refused
  // here and stays as it was.
  task_file::checkTasks(UserFile(w.FileNameEdit3.text, lines));
  files::Lines joined = lines;
  joined.insert(joined.end(), added.begin(), added.end());
  task_file::checkTasks(UserFile(w.FileNameEdit3.text, joined));
  files::appendLines(taskFile, added);
}

}  // namespace

void MainCommands::addTask() {
  const std::optional<bool> createdNow = chooseTaskFile(*this);
  if (!createdNow) return;
  const std::optional<files::Lines> task = taskFromFields(*this);
  if (!task) return;
  appendTask(*this, *task, *createdNow);

  Memo4.load(working::file(working::kOluzDat));
  Memo4.save(FileNameEdit3.text);
  Edit15.text.clear();
  Edit16.text.clear();
  Edit17.text.clear();
  normaliseTaskFile();
}

void MainCommands::deleteTask() {
  if (!readSourceStep(FileNameEdit3, msg::kPickTaskFileToDelete, Memo4, working::kOluzDat)) return;
  const std::string picked = FileNameEdit3.text;

  files::copy(working::file(working::kOluzDat), working::file(working::kOluzV));
  const std::string key(firstBytes(trim(Edit19.text), kNameWidth));
  const UserFile userFile(picked, files::loadBlock(working::file(working::kOluzV)));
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
  saveTexts(working::file(working::kOluzDat), kept);
  files::remove(working::file(working::kOluzV));

  Memo4.clear();
  Memo4.load(working::file(working::kOluzDat));
  Memo4.save(picked);
  normaliseTaskFile();
}

// The add command is enabled once all four fields hold text (blanks count);
// nothing here disables it.
namespace {
void enableAddTask(MainCommands& window) {
  if (!window.Edit14.text.empty() && !window.Edit15.text.empty() && !window.Edit16.text.empty() &&
      !window.Edit17.text.empty())
    window.Button15.enabled = true;
}
}  // namespace

void MainCommands::taskFieldsChanged() { enableAddTask(*this); }

}  // namespace tessarel
