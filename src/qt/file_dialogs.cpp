// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tessarel::qt {
namespace {

// The folder of the last name chosen in a file dialog during this run; empty
// before the first. Nothing keeps it beyond the run.
QString& lastFolder() {
  static QString folder;
  return folder;
}

// Runs a platform dialog and puts the current directory back afterwards,
// whatever the dialog did with it.
template <typename Dialog>
QString keepingWorkingDirectory(Dialog dialog) {
  const QString workingDirectory = QDir::currentPath();
  const QString name = dialog();
  if (QDir::currentPath() != workingDirectory) QDir::setCurrent(workingDirectory);
  return name;
}

}  // namespace

QString startFolder() { return lastFolder().isEmpty() ? QDir::currentPath() : lastFolder(); }

void rememberChosen(const QString& name, bool isFolder) {
  if (name.isEmpty()) return;
  lastFolder() = isFolder ? QDir(name).absolutePath() : QFileInfo(name).absolutePath();
}

QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter) {
  const QString start = startFolder();
  const QString name =
      keepingWorkingDirectory([&] { return QFileDialog::getOpenFileName(parent, caption, start, filter); });
  rememberChosen(name, false);
  return name;
}

QString chooseFolder(QWidget* parent, const QString& caption) {
  const QString start = startFolder();
  const QString name =
      keepingWorkingDirectory([&] { return QFileDialog::getExistingDirectory(parent, caption, start); });
  rememberChosen(name, true);
  return name;
}

QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                         Replacing replacing) {
  QString start = startFolder();
  if (!suggested.isEmpty())
    start = QFileInfo(suggested).fileName() == suggested ? QDir(start).filePath(suggested) : suggested;
  const QFileDialog::Options options =
      replacing == Replacing::CommandAsks ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options();
  const QString name = keepingWorkingDirectory(
      [&] { return QFileDialog::getSaveFileName(parent, caption, start, filter, nullptr, options); });
  rememberChosen(name, false);
  return name;
}

}  // namespace tessarel::qt
