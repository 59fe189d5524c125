// The field-measurement file normaliser: the picked file is copied to
// Tah_Leica405.dat, tidied into Tah_Leica405.bak, marked and word-reversed
// into Tah_Leica405_v.dat, laid out into Tah_Leica405.dat, and written back
// over the user's file once every line has been read without error.

#include <string>

#include "app/files.h"
#include "app/messages.h"
#include "app/tf_main.h"
#include "app/working_files.h"
#include "formats/field_file.h"
#include "formats/name_fields.h"
#include "formats/normaliser_steps.h"

namespace tessarel {

void TfMain::Button8Click() {
  const auto userFile =
      copyPickedFile(*this, FileNameEdit2, msg::kPickFieldFile, working::kTahDat, msg::kNoTahDat);
  if (!userFile) return;
  const SourceLines tidied = collapseBlankLines(numberLines(userFile->lines()));
  files::saveLines(working::file(working::kTahBak), textsOf(tidied));
  const SourceLines marked = field_file::markingPass(tidied);
  files::saveLines(working::file(working::kTahV), textsOf(marked));

  files::Lines written;
  field_file::Counts counts;
  try {
    counts = field_file::layoutPass(marked, *userFile, written);
  } catch (const ReadError&) {
    // The working copy keeps the lines written so far and the scratch file
    // stays; the pane and the user's file are unchanged.
    files::saveLines(working::file(working::kTahDat), written);
    throw;
  }
  files::saveLines(working::file(working::kTahDat), written);
  name_fields::refuseMergedNames(*userFile, field_file::namesOf(marked, *userFile));

  Memo2.load(working::file(working::kTahDat));
  files::remove(working::file(working::kTahV));
  Memo2.save(userFile->name());
  Memo2.add("");
  Memo2.add(std::string(msg::kStationCount) + std::to_string(counts.stations));
  Memo2.add(std::string(msg::kPointCount) + std::to_string(counts.points));
}

}  // namespace tessarel
