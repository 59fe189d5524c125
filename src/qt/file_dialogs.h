// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The platform's file dialogs as every command of the window opens them: in
// the folder of the name last chosen in any of them during this run (before
// the first, the working directory), leaving the process's current directory
// as it was, since the working files are opened by bare name in it.

#include <QString>

class QWidget;

namespace tessarel::qt {

// Where the next file dialog opens: the folder last chosen in, else the
// working directory.
QString startFolder();

// Remembers the folder of a chosen file (isFolder false) or a chosen folder.
void rememberChosen(const QString& name, bool isFolder);

// The file-open dialog started in startFolder(); the name chosen, empty when
// the user cancels. A chosen name becomes the last folder.
QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter = QString());

// The folder dialog started in startFolder(), the same way.
QString chooseFolder(QWidget* parent, const QString& caption);

// Who asks before an existing file is replaced: the dialog itself, or the
// command that writes the file.
enum class Replacing { DialogAsks, CommandAsks };

// The file-save dialog started at `suggested` (a name without a folder is
// put into startFolder()), offering the files that `filter` names. A chosen
// name becomes the last folder.
QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                         Replacing replacing);

}  // namespace tessarel::qt
