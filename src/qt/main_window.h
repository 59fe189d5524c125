#pragma once
// The main window fMain: a fixed-size window with one widget per control of
// the model, in the model's order. It owns the guide window, created right
// after it and hidden until a command shows it.

#include <QWidget>

namespace tessarel {
class Session;
struct Control;
}  // namespace tessarel

namespace tessarel::qt {

class ControlViews;
class GuideWindow;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(Session& session);

  GuideWindow& guide() const { return *guide_; }

  // Renders both windows from the model.
  void render();

  // The widget that takes the keyboard focus for a control of either window.
  QWidget* focusTarget(const Control& control) const;

 protected:
  // The close box ends the program at once: no command runs, nothing is
  // delivered or removed.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ControlViews* views_;
  GuideWindow* guide_;
  bool placed_ = false;
};

}  // namespace tessarel::qt
