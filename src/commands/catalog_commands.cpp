// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Catalog commands: normalise the catalog, add a point, delete a point, and
// the change handlers of the add command's fields. They work on the working
// copy ob.cat and write the result back over the user's catalog, which is
// written only once every row has been read without error.

#include <string>

#include "base/files.h"
#include "base/messages.h"
#include "base/quote.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "commands/main_commands.h"
#include "commands/normaliser_steps.h"
#include "formats/catalog.h"
#include "formats/fields.h"
#include "formats/name_fields.h"
#include "formats/numbers.h"
#include "formats/words.h"

namespace tessarel {
namespace {

// The catalog pane after a command: the lines of ob.cat, an empty line and
// the count line, which exist only in the pane.
void addCountLines(Widget& pane, std::size_t count) {
  pane.add("");
  pane.add(std::string(msg::kCatalogCount) + std::to_string(count));
}

}  // namespace

void MainCommands::normaliseCatalog() { runNormaliser(*this, normaliserRow(Normaliser::kCatalog)); }

void MainCommands::addCatalogPoint() {
  if (pickerEmpty(FileNameEdit1, msg::kPickCatalog)) return;
  const std::string picked = FileNameEdit1.text;
  working::refuseAsUserFile(picked);
  files::requireRegularOrMissing(picked);
  const bool exists = files::isRegularFile(picked);
  if (exists && !catalogReadStep()) return;
  Button4.enabled = true;
  FileNameEdit1.enabled = false;

  if (isBlankLine(Edit1.text) || isBlankLine(Edit2.text) || isBlankLine(Edit3.text) || isBlankLine(Edit4.text)) {
    ui.message(std::string(msg::kAddPointFieldsEmpty));
    return;
  }
  NamedPoint point;
  point.name = trim(Edit1.text);
  point.point.x = entryNumber(Edit2.text, localeDecimalSeparator);
  point.point.y = entryNumber(Edit3.text, localeDecimalSeparator);
  point.point.h = entryNumber(Edit4.text, localeDecimalSeparator);

  if (!exists) {
    ui.message(std::string(msg::kNewCatalog));
    files::saveLines(working::file(working::kObCat),
                     {std::string(msg::kNewCatalogHeader), catalog::wideRow(point)});
    Memo1.load(working::file(working::kObCat));
    Memo1.save(picked);
    addCountLines(Memo1, 1);
    return;
  }

  const files::Lines lines = files::loadLines(working::file(working::kObCat));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (trim(firstBytes(lines[i], kNameWidth)) == point.name) {
      ui.message(std::string(msg::kPointExists) + quoted(point.name));
      return;
    }
  }
  // The user's catalog is written below before it is normalised: refuse
  // here a catalog the normaliser would refuse, so that it stays as it was.
  const UserFile userFile(picked, lines);
  catalog::checkRows(userFile);
  files::Lines added;
  // Line 1 is always the header: a catalog without one gets one, or the new
  // point would be taken for it and lost.
  if (lines.empty()) added.emplace_back(msg::kNewCatalogHeader);
  added.push_back(catalog::wideRow(point));
  // The names with the new one in: a new name that the 8-byte cut makes
  // one with a name there (or cuts inside a letter) is refused by the same
  // rule and message as the normaliser's.
  files::Lines withNew = lines;
  withNew.insert(withNew.end(), added.begin(), added.end());
  const UserFile afterAdding(picked, withNew);
  name_fields::refuseMergedNames(afterAdding,
                                 catalog::namesOf(catalog::reversalPass(afterAdding.lines()), afterAdding));
  files::appendLines(working::file(working::kObCat), added);
  Memo1.load(working::file(working::kObCat));
  Memo1.save(picked);
  normaliseCatalog();
}

void MainCommands::deleteCatalogPoint() {
  const std::string name = trim(firstBytes(Edit5.text, kNameWidth));
  if (!catalogReadStep()) return;
  const std::string picked = FileNameEdit1.text;
  // ob.cat now holds the lines of the user's catalog.
  const UserFile userFile(picked, files::loadBlock(working::file(working::kObCat)));
  name_fields::refuseMergedNames(userFile, catalog::namesOf(catalog::reversalPass(userFile.lines()), userFile));
  const catalog::Reversed reversed = backupAndReverse(userFile.lines());
  std::size_t removed = 0;
  // A faulty row stops the filter pass as it stops the normaliser's.
  ScratchFile scratch(working::file(working::kObV), {});  // written by backupAndReverse
  WrittenCopy written = writeWorkingCopy(
      *this, normaliserRow(Normaliser::kCatalog),
      [&](LineBlock& out) {
        removed = catalog::filterPass(reversed, userFile, name, out);
        return std::vector<std::string>{};
      },
      scratch);

  Memo1.setLines(std::move(written.lines));
  Memo1.save(picked);
  if (removed == 0) ui.message(std::string(msg::kNoSuchPoint) + quoted(name));
  if (removed > 1) ui.message(msg::pointsDeleted(name, removed));
  normaliseCatalog();
}

// The add command is enabled once all four fields hold text; nothing here
// disables it (its own check refuses empty fields).
namespace {
void enableAddPoint(MainCommands& window) {
  if (!window.Edit1.text.empty() && !window.Edit2.text.empty() && !window.Edit3.text.empty() &&
      !window.Edit4.text.empty())
    window.Button4.enabled = true;
}
}  // namespace

void MainCommands::pointFieldsChanged() { enableAddPoint(*this); }

}  // namespace tessarel
