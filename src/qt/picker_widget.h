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

  // Opens the dialog in startFolder(); a chosen name is announced by
  // picked(). The process's current directory is the same afterwards.
  void browse();

  // Where every picker's dialog opens: the folder of the file (or the folder)
  // last chosen in a picker's dialog during this run, before that the
  // working directory.
  static QString startFolder();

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
