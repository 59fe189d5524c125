// The task-file normaliser: the picked file is copied to Oluz_Leica405.dat,
// its blank lines collapsed into Oluz_Leica405.bak, its lines trimmed into
// Oluz_Leica405_v.dat, laid out into Oluz_Leica405.dat, and written back over
// the user's file once every task has been read without error.

#include <string>

#include "app/files.h"
#include "app/messages.h"
#include "app/tf_main.h"
#include "app/working_files.h"
#include "formats/name_fields.h"
#include "formats/normaliser_steps.h"
#include "formats/task_file.h"

namespace tessarel {

void TfMain::Button14Click() {
  const auto userFile =
      copyPickedFile(*this, FileNameEdit3, msg::kPickTaskFile, working::kOluzDat, msg::kNoOluzDat);
  if (!userFile) return;
  const SourceLines collapsed = collapseBlankLines(numberLines(userFile->lines()));
  files::saveLines(working::file(working::kOluzBak), textsOf(collapsed));
  const SourceLines trimmed = task_file::trimPass(collapsed);
  files::saveLines(working::file(working::kOluzV), textsOf(trimmed));

  Memo4.clear();
  files::Lines written;
  std::size_t tasks = 0;
  try {
    tasks = task_file::layoutPass(trimmed, *userFile, written);
  } catch (const ReadError&) {
    // The working copy keeps the tasks written so far; the pane stays
    // cleared and the user's file is unchanged.
    files::saveLines(working::file(working::kOluzDat), written);
    throw;
  }
  files::saveLines(working::file(working::kOluzDat), written);
  files::remove(working::file(working::kOluzV));
  name_fields::refuseMergedNames(*userFile, task_file::namesOf(trimmed));

  Memo4.load(working::file(working::kOluzDat));
  Memo4.save(userFile->name());
  Memo4.add("");
  Memo4.add(std::string(msg::kTaskCount) + std::to_string(tasks));
}

}  // namespace tessarel
