// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/normaliser_steps.h"

#include <memory>
#include <type_traits>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/working_files.h"
#include "formats/field_file.h"
#include "formats/name_fields.h"
#include "formats/task_file.h"

namespace tessarel {
namespace {

// The catalog is backed up as it is (its blank lines and line numbers
// matter to the reversal pass) and its words reversed (obv.txt). The
// rewrite pass reads the names as it goes.
catalog::Reversed backUpAndReverseInMemory(const LineBlock& lines) {
  files::saveBlock(working::file(working::kObBak), lines);
  return catalog::reversalPass(lines);
}

NormaliserPasses catalogPasses(const UserFile& userFile) {
  struct Run {
    catalog::Reversed reversed;
    MadeLines names;
  };
  auto run = std::make_shared<Run>(Run{backUpAndReverseInMemory(userFile.lines()), {}});
  return {[run, &userFile](LineBlock& out) {
            catalog::rewritePass(run->reversed, userFile, out, &run->names);
            return std::vector<std::string>{std::string(msg::kCatalogCount) +
                                            std::to_string(run->reversed.rows.size())};
          },
          [run] { return std::move(run->names); },
          [run] { catalog::save(working::file(working::kObV), run->reversed); }};
}

// The field file and the task file are numbered and their blank lines
// collapsed into their backup, then passed by `pass` into the lines of
// their scratch file, which are returned.
template <typename Pass>
auto backupAndScratch(const UserFile& userFile, std::string_view backup, Pass pass) {
  SourceLines collapsed = collapseBlankLines(numberLines(userFile.lines()));
  saveTexts(working::file(backup), collapsed);
  using Passed = std::invoke_result_t<Pass, SourceLines>;
  return std::make_shared<const Passed>(pass(std::move(collapsed)));
}

template <typename Lines>
std::function<void()> scratchWriter(std::string_view scratch, std::shared_ptr<const Lines> lines) {
  return [name = working::file(scratch), lines] { saveTexts(name, *lines); };
}

// The field file is station-marked and word-reversed into its scratch file.
NormaliserPasses fieldFilePasses(const UserFile& userFile) {
  const auto marked = backupAndScratch(userFile, working::kTahBak, field_file::markingPass);
  return {[marked, &userFile](LineBlock& out) {
            const field_file::Counts counts = field_file::layoutPass(*marked, userFile, out);
            return std::vector<std::string>{std::string(msg::kStationCount) + std::to_string(counts.stations),
                                            std::string(msg::kPointCount) + std::to_string(counts.points)};
          },
          [marked, &userFile] { return field_file::namesOf(*marked, userFile); },
          scratchWriter(working::kTahV, marked)};
}

// The task file is trimmed into its scratch file. The layout pass reads the
// names as it goes.
NormaliserPasses taskFilePasses(const UserFile& userFile) {
  struct Run {
    std::shared_ptr<const SourceLines> trimmed;
    MadeLines names;
  };
  auto run = std::make_shared<Run>(Run{backupAndScratch(userFile, working::kOluzBak, task_file::trimPass), {}});
  return {[run, &userFile](LineBlock& out) {
            const std::size_t tasks = task_file::layoutPass(*run->trimmed, userFile, out, &run->names);
            return std::vector<std::string>{std::string(msg::kTaskCount) + std::to_string(tasks)};
          },
          [run] { return std::move(run->names); }, scratchWriter(working::kOluzV, run->trimmed)};
}

// Where the rows differ after a read error, they differ on purpose:
// - the catalog's pass is shared with the delete command, which shows the
//   surveyor how far ob.cat was written; obv.txt goes in any case;
// - the field file keeps its pane and leaves its scratch file in place, so
//   that the marked lines up to the faulty one can be looked at;
// - the task file's pane is cleared for the pass and stays so; its scratch
//   file stays after a faulty task and goes once the layout is written.
const NormaliserRow kNormalisers[] = {
    {&MainCommands::FileNameEdit1, &MainCommands::Memo1, msg::kPickCatalog, working::kObCat, msg::kNoObCat,
     working::kObV, PaneOnError::kShowsWritten, ScratchOnError::kRemoved, catalogPasses},
    {&MainCommands::FileNameEdit2, &MainCommands::Memo2, msg::kPickFieldFile, working::kTahDat, msg::kNoTahDat,
     working::kTahV, PaneOnError::kUnchanged, ScratchOnError::kKeptAfterAnyError, fieldFilePasses},
    {&MainCommands::FileNameEdit3, &MainCommands::Memo4, msg::kPickTaskFile, working::kOluzDat, msg::kNoOluzDat,
     working::kOluzV, PaneOnError::kCleared, ScratchOnError::kKeptAfterLayout, taskFilePasses},
};

}  // namespace

const NormaliserRow& normaliserRow(Normaliser which) { return kNormalisers[static_cast<std::size_t>(which)]; }

catalog::Reversed backupAndReverse(const LineBlock& lines) {
  catalog::Reversed reversed = backUpAndReverseInMemory(lines);
  catalog::save(working::file(working::kObV), reversed);
  return reversed;
}

ScratchFile::ScratchFile(std::string name, std::function<void()> write)
    : name_(std::move(name)), write_(std::move(write)) {}

void ScratchFile::remove() {
  removed_ = true;
  if (!write_ || files::isRegularFile(name_)) files::remove(name_);
}

void ScratchFile::keepUnlessRemoved() const {
  if (!write_ || removed_) return;
  // The command's own error goes on; a scratch file the disk does not take
  // is not worth another message.
  try {
    write_();
  } catch (const FileError&) {
  }
}

std::optional<UserFile> copyPickedFile(MainCommands& window, Widget& picker, std::string_view pickMessage,
                                       std::string_view workingCopy, std::string_view missingMessage) {
  std::optional<std::string> bytes = window.copyPickedToWorking(picker, pickMessage, workingCopy, missingMessage);
  if (!bytes) return std::nullopt;
  // The working copy is a byte copy of the user's file: its lines are the user's.
  return UserFile(picker.text, LineBlock::fromBytes(std::move(*bytes)));
}

WrittenCopy writeWorkingCopy(MainCommands& window, const NormaliserRow& row,
                             const std::function<std::vector<std::string>(LineBlock& out)>& layout,
                             ScratchFile& scratch) {
  Widget& pane = window.*row.pane;
  if (row.paneOnError != PaneOnError::kUnchanged) pane.clear();
  WrittenCopy written;
  try {
    written.counts = layout(written.lines);
  } catch (const ReadError&) {
    files::saveBlock(working::file(row.workingCopy), written.lines);
    if (row.paneOnError == PaneOnError::kShowsWritten) pane.setLines(std::move(written.lines));
    if (row.scratchOnError == ScratchOnError::kRemoved) scratch.remove();
    throw;
  }
  files::saveBlock(working::file(row.workingCopy), written.lines);
  if (row.scratchOnError != ScratchOnError::kKeptAfterAnyError) scratch.remove();
  return written;
}

void runNormaliser(MainCommands& window, const NormaliserRow& row, ScratchWriting writing) {
  const auto userFile =
      copyPickedFile(window, window.*row.picker, row.pickMessage, row.workingCopy, row.missingMessage);
  if (!userFile) return;
  const NormaliserPasses passes = row.prepare(*userFile);
  if (writing == ScratchWriting::kFirst) passes.writeScratch();
  ScratchFile scratch(working::file(row.scratch),
                      writing == ScratchWriting::kFirst ? std::function<void()>() : passes.writeScratch);
  WrittenCopy written;
  try {
    written = writeWorkingCopy(window, row, passes.layout, scratch);
    // Nothing has been written over the user's file yet: a file whose names
    // the cut would merge stays as it was.
    name_fields::refuseMergedNames(*userFile, passes.names());
  } catch (...) {
    scratch.keepUnlessRemoved();
    throw;
  }
  if (row.scratchOnError == ScratchOnError::kKeptAfterAnyError) scratch.remove();

  // The pane shows the working copy as it was just written.
  Widget& pane = window.*row.pane;
  pane.setLines(std::move(written.lines));
  pane.save(userFile->name());
  pane.add("");
  for (const std::string& line : written.counts) pane.add(line);
}

}  // namespace tessarel
