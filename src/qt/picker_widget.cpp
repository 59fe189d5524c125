#include "qt/picker_widget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace tessarel::qt {
namespace {

// The folder of the last name chosen in a dialog of any picker during this
// run; empty before the first. Nothing keeps it beyond the run.
QString& lastFolder() {
  static QString folder;
  return folder;
}

}  // namespace

PickerWidget::PickerWidget(Mode mode, QWidget* parent)
    : QWidget(parent), mode_(mode), edit_(new QLineEdit(this)), browse_(new QToolButton(this)) {
  browse_->setIcon(
      style()->standardIcon(mode == Mode::File ? QStyle::SP_DialogOpenButton : QStyle::SP_DirOpenIcon));
  browse_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(edit_);
  connect(edit_, &QLineEdit::textEdited, this, &PickerWidget::edited);
  connect(browse_, &QToolButton::clicked, this, &PickerWidget::browse);
}

void PickerWidget::browse() {
  // Working files are opened by bare name in the current directory: whatever
  // the platform's dialog does, it must be the same directory afterwards.
  const QString workingDirectory = QDir::currentPath();
  const QString start = startFolder();
  const QString name = mode_ == Mode::File ? QFileDialog::getOpenFileName(this, QString(), start)
                                           : QFileDialog::getExistingDirectory(this, QString(), start);
  if (QDir::currentPath() != workingDirectory) QDir::setCurrent(workingDirectory);
  if (name.isEmpty()) return;
  lastFolder() = mode_ == Mode::File ? QFileInfo(name).absolutePath() : QDir(name).absolutePath();
  emit picked(name);
}

QString PickerWidget::startFolder() { return lastFolder().isEmpty() ? QDir::currentPath() : lastFolder(); }

void PickerWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int side = height();
  edit_->setGeometry(0, 0, width() - side, side);
  browse_->setGeometry(width() - side, 0, side, side);
}

}  // namespace tessarel::qt
