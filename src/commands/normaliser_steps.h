// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The run shared by the three normalisers (catalog, field file, task file).
// Each normaliser is a row of a table: which picker, pane and working files
// it uses, what it does on a read error, and its format's own passes. The
// run copies the picked file over its working copy, lets the format write
// its backup and scratch files, lays the working copy out anew, refuses
// names that the 8-byte cut would merge, and only then rewrites the user's
// file from the pane and adds the pane's count lines.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_block.h"
#include "commands/main_commands.h"
#include "formats/catalog.h"
#include "formats/source_lines.h"

namespace tessarel {

// What the pane shows after a read error in the layout pass.
enum class PaneOnError {
  kUnchanged,    // the pane keeps what it showed before the command
  kCleared,      // the pane was cleared for the pass and stays empty
  kShowsWritten  // the pane shows the working copy as far as it was written
};

// What becomes of the scratch file when the command ends in an error.
enum class ScratchOnError {
  kRemoved,           // removed in any case
  kKeptAfterLayout,   // kept after a layout error, removed before the name check
  kKeptAfterAnyError  // kept after a layout error and after a refused name
};

// The format's own passes over one user's file, set up by a row's `prepare`
// after it has written the backup file.
struct NormaliserPasses {
  // Appends the working copy's lines to `out` and returns the count lines
  // that follow the blank line at the end of the pane. Throws ReadError.
  std::function<std::vector<std::string>(LineBlock& out)> layout;
  // The names of the user's file, each with its line there, for the check
  // that refuses names the 8-byte cut would merge. Called once, after the
  // layout has been written.
  std::function<MadeLines()> names;
  // Writes the scratch file from the lines the first passes made (see
  // ScratchFile).
  std::function<void()> writeScratch;
};

struct NormaliserRow {
  Widget MainCommands::*picker;
  Widget MainCommands::*pane;
  std::string_view pickMessage;     // shown when the picker is empty
  std::string_view workingCopy;     // the byte copy of the user's file, laid out anew
  std::string_view missingMessage;  // shown when there is no working copy after the copy
  std::string_view scratch;         // removed once the layout has been written
  PaneOnError paneOnError;
  ScratchOnError scratchOnError;
  // Writes the backup file from the user's lines and runs the first passes.
  NormaliserPasses (*prepare)(const UserFile& userFile);
};

enum class Normaliser { kCatalog, kFieldFile, kTaskFile };

// The row of one normaliser in the table.
const NormaliserRow& normaliserRow(Normaliser which);

// The catalog's backup and reversal passes over the lines of ob.cat, shared
// by its normaliser and the delete command: writes ob.bak and obv.txt.
catalog::Reversed backupAndReverse(const LineBlock& lines);

// The picker must name a file, which is copied byte for byte over its
// working copy. Returns the user's file with its lines as they are now, or
// nothing when the command ends here after its message (an empty picker, or
// no working copy after the copy).
std::optional<UserFile> copyPickedFile(MainCommands& window, Widget& picker, std::string_view pickMessage,
                                       std::string_view workingCopy, std::string_view missingMessage);

// The working copy as a layout wrote it: its lines, and the count lines the
// layout returned.
struct WrittenCopy {
  LineBlock lines;
  std::vector<std::string> counts;
};

// The scratch file of a normaliser: the user's lines after the first passes,
// which the normaliser removes once the layout has been written and its
// names checked, and which stays only when the command ends in an error
// that its row keeps it for (ScratchOnError).
//
// A scratch file written and removed by the same command is never read
// while it runs (the passes work on the lines in memory), so a ScratchFile
// made with `write` does not write it at the start: it writes it only when
// the command ends in an error before the place where the file would have
// been removed, and where it would have been removed it removes the one an
// earlier run may have left. Every other file, the pane and every message
// are as they were; a clean run saves the writing and removing of a file
// as large as the user's.
class ScratchFile {
 public:
  // A scratch file already written (write empty), or to be written by
  // `write` when the command ends with it in place.
  ScratchFile(std::string name, std::function<void()> write);
  // Where the normaliser removes its scratch file.
  void remove();
  // On an error: the scratch file is left in place unless remove() came
  // first.
  void keepUnlessRemoved() const;

 private:
  std::string name_;
  std::function<void()> write_;
  bool removed_ = false;
};

// Lays the working copy of `row` out anew with `layout`, which appends its
// lines to the block it is given. On a ReadError the working copy keeps the
// lines written before it, the pane and the scratch file are as the row
// says, and the error goes on.
WrittenCopy writeWorkingCopy(MainCommands& window, const NormaliserRow& row,
                             const std::function<std::vector<std::string>(LineBlock& out)>& layout,
                             ScratchFile& scratch);

// When a normaliser writes its scratch file: kWhenKept as the commands run
// (ScratchFile), kFirst before the layout pass, the plain way, which the
// tests compare it with.
enum class ScratchWriting { kWhenKept, kFirst };

// The whole normaliser of `row`. Throws ReadError and the file errors.
void runNormaliser(MainCommands& window, const NormaliserRow& row,
                   ScratchWriting writing = ScratchWriting::kWhenKept);

}  // namespace tessarel
