// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A file or folder picker: an edit field with a browse button beside it that
// opens the file-open or the folder dialog. The widget holds no state of its
// own: the name goes to the model, the model's name comes back by render.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tessarel::qt {

class PickerWidget : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { File, Folder };

  PickerWidget(Mode mode, QWidget* parent);

  QLineEdit* lineEdit() const { return edit_; }
  QToolButton* browseButton() const { return browse_; }

  // Opens the dialog where every file dialog of the window opens (see
  // file_dialogs.h); a chosen name is announced by picked(). The process's
  // current directory is the same afterwards.
  void browse();

 signals:
  // The user typed into the field.
  void edited(const QString& text);
  // The user chose a name in the dialog.
  void picked(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Mode mode_;
  QLineEdit* edit_;
  QToolButton* browse_;
};

}  // namespace tessarel::qt
