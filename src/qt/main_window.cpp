#include "qt/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>

#include "app/session.h"
#include "qt/control_views.h"
#include "qt/fonts.h"
#include "qt/guide_window.h"

namespace tessarel::qt {

MainWindow::MainWindow(Session& session) : QWidget(nullptr) {
  setObjectName("fMain");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromStdString(TfMain::kCaption));
  setFont(windowFont());
  setFixedSize(TfMain::kClientWidth, TfMain::kClientHeight);
  views_ = new ControlViews(session, session.fMain.controls(), *this);
  guide_ = new GuideWindow(session, this);
  // A command of either window may change what the other shows.
  connect(views_, &ControlViews::commandRan, this, &MainWindow::render);
  connect(&guide_->views(), &ControlViews::commandRan, this, &MainWindow::render);
}

void MainWindow::render() {
  views_->render();
  guide_->render();
}

QWidget* MainWindow::focusTarget(const Control& control) const {
  if (control.window.empty()) return views_->focusTarget(control);
  return guide_->views().focusTarget(control);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  if (QScreen* display = screen()) {
    QRect client(QPoint(0, 0), size());
    client.moveCenter(display->availableGeometry().center());
    setGeometry(client);
  }
}

}  // namespace tessarel::qt
