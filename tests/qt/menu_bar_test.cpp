// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The menu bar of the main window: every command is there and opens from the
// keyboard, the export only once there is something to export, the window
// "Контроль" follows the computations, and the file dialogs open where the
// user last chose a file.

#include "qt/menu_bar.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "base/files.h"
#include "base/messages.h"
#include "commands/main_commands.h"
#include "commands/relief_command.h"
#include "commands/relief_messages.h"
#include "commands/test_example.h"
#include "formats/raw/import_messages.h"
#include "map/terrain/relief.h"
#include "qt/control_window.h"
#include "qt/export_dialog.h"
#include "qt/file_dialogs.h"
#include "qt/line_pane.h"
#include "qt/picker_widget.h"
#include "qt/windows_fixture.h"

namespace {

using tessarel::qt::LinePane;
using tessarel::qt::PickerWidget;

QMenuBar* menuBar(const tessarel::test::Windows& run) { return run.window.findChild<QMenuBar*>("menuBar"); }

QAction* menuItem(const tessarel::test::Windows& run, std::string_view caption) {
  for (QAction* menu : menuBar(run)->actions())
    for (QAction* action : menu->menu()->actions())
      if (action->text() == QString::fromUtf8(caption.data(), static_cast<int>(caption.size()))) return action;
  qFatal("no menu item %s", caption.data());
}

// Opens the menu that holds `item` as the user would, so that it asks its
// items whether they can be chosen, and closes it again.
bool enabledWhenItsMenuOpens(QAction* item) {
  auto* menu = qobject_cast<QMenu*>(item->parent());
  menu->popup(QPoint(0, 0));
  const bool enabled = item->isEnabled();
  menu->hide();
  return enabled;
}

// The test example's files in the working directory, named in the pickers.
void giveTheTestExample(tessarel::test::Windows& run) {
  run.pickTheTestExample();
  run.window.render();
}

// Runs `act` on the next modal window that opens (a file dialog, a dialog),
// from inside its event loop.
void onNextModal(std::function<void(QWidget*)> act) {
  QWidget* before = QApplication::activeModalWidget();
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, before, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

}  // namespace

class MenuBarTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCommandIsThereAboveTheUnchangedClientArea() {
    tessarel::test::Windows run;
    QMenuBar* bar = menuBar(run);
    for (const tessarel::qt::MenuCommand& row : tessarel::qt::menuCommands()) QVERIFY(menuItem(run, row.caption));
    for (std::string_view caption :
         {tessarel::raw::msg::kCommand, tessarel::msg::kExportCommand, tessarel::msg::kControlCaption})
      QVERIFY(menuItem(run, caption));
    QCOMPARE(run.window.clientArea().geometry(),
             QRect(0, bar->height(), tessarel::TfMain::kClientWidth, tessarel::TfMain::kClientHeight));
    QVERIFY(bar->geometry().bottom() < run.window.clientArea().geometry().top());
  }

  void theMenuOpensFromTheKeyboard() {
    tessarel::test::Windows run;
    QMenuBar* bar = menuBar(run);
    QAction* title = bar->actions().front();
    // Alt alone selects the bar; Down opens the menu there.
    QTest::keyClick(&run.window, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(bar->activeAction(), title);
    QTest::keyClick(bar, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(title->menu()->isVisible(), 20000);
    QTest::keyClick(title->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!title->menu()->isVisible(), 20000);

    // Alt and the underlined letter of the caption open it at once.
    const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
    QCOMPARE(mnemonic.count(), 1);
    QCOMPARE(mnemonic[0].keyboardModifiers(), Qt::AltModifier);
    const QString letter = title->text().mid(title->text().indexOf(QLatin1Char('&')) + 1, 1);
    QTest::sendKeyEvent(QTest::Click, run.window.windowHandle(), mnemonic[0].key(), letter, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(title->menu()->isVisible(), 20000);
    title->menu()->hide();
  }

  void theExportIsEnabledOnceSomethingIsComputed() {
    tessarel::test::Windows run;
    QAction* item = menuItem(run, tessarel::msg::kExportCommand);
    QVERIFY(!enabledWhenItsMenuOpens(item));
    giveTheTestExample(run);
    QVERIFY(!enabledWhenItsMenuOpens(item));  // the inputs alone are nothing to export
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);
    QVERIFY(enabledWhenItsMenuOpens(item));
  }

  void theControlWindowFollowsTheComputations() {
    tessarel::test::Windows run;
    tessarel::qt::ControlWindow& control = run.window.control();
    QVERIFY(!control.isVisible());
    menuItem(run, tessarel::msg::kControlCaption)->trigger();
    QVERIFY(control.isVisible());
    auto* pane = tessarel::test::controlWidget<LinePane>(control, "Memo1");
    const QString surveyMarker = QString::fromUtf8(tessarel::msg::kControlSurveyMarker.data(),
                                                   static_cast<int>(tessarel::msg::kControlSurveyMarker.size()));
    auto holdsTheSurveySection = [&] {
      for (std::size_t row = 0; row < pane->rowCount(); ++row)
        if (pane->lineText(row) == surveyMarker) return true;
      return false;
    };
    QVERIFY(!holdsTheSurveySection());

    giveTheTestExample(run);
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);
    QVERIFY(control.isVisible());
    QCOMPARE(pane->rowCount(), run.session.fControl.Memo1.lines.size());
    QVERIFY(holdsTheSurveySection());
    if (const char* shot = std::getenv("TESSAREL_SCREENSHOT")) QVERIFY(control.grab().save(shot));
  }

  void theRawImportStartsInTheLastFolderAndFillsThePickers() {
    tessarel::test::Windows run;
    QVERIFY(QDir().mkdir("field"));
    const QString folder = QDir("field").absolutePath();
    // A station on known coordinates sighting B at 0° and P1 at 90°.
    tessarel::test::spit("field/job.gsi",
                         "110001+0000000A 84..10+02000000 85..10+01000000 86..10+00100000 88..10+00001500\r\n"
                         "110002+0000000B 21.104+00000000 22.104+09000000 31..00+00100000 87..10+00001500\r\n"
                         "110003+000000P1 21.104+09000000 22.104+09000000 31..00+00050000 87..10+00001500\r\n");
    tessarel::qt::rememberChosen(QDir(folder).filePath("picked.txt"), false);
    const QString workingDirectory = QDir::currentPath();

    QString startedIn;
    bool askedForTheStation = false;
    onNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      startedIn = dialog->directory().absolutePath();
      tessarel::test::chooseFile(dialog, QDir(folder).filePath("job.gsi"));
      // Waited for only once the file dialog is closed, so that it is never
      // taken for the next one.
      onNextModal([&](QWidget* stationDialog) {
        askedForTheStation = qobject_cast<QInputDialog*>(stationDialog) != nullptr;
        qobject_cast<QDialog*>(stationDialog)->accept();
      });
    });
    menuItem(run, tessarel::raw::msg::kCommand)->trigger();
    QCOMPARE(startedIn, folder);
    QVERIFY(askedForTheStation);
    QCOMPARE(QDir::currentPath(), workingDirectory);
    const QString written = QDir(folder).filePath("PluzLeicaDat.txt");
    QVERIFY(QFileInfo(written).isFile());
    QCOMPARE(QFileInfo(run.widget<PickerWidget>("FileNameEdit2")->lineEdit()->text()).absoluteFilePath(), written);
  }

  // The dialogs that write a file: the export's browse button, and the
  // plan sheet's file after its options.
  void theSaveDialogsStartInTheLastFolder() {
    tessarel::test::Windows run;
    QVERIFY(QDir().mkdir("field"));
    const QString folder = QDir("field").absolutePath();
    tessarel::qt::rememberChosen(QDir(folder).filePath("picked.txt"), false);
    const QString workingDirectory = QDir::currentPath();
    giveTheTestExample(run);
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);

    const QString browse = QString::fromUtf8(tessarel::msg::kExportDialogBrowse.data());
    struct Case {
      const char* item;
      // What the user does in the first dialog to reach the file dialog.
      std::function<void(QWidget*)> toTheFileDialog;
    };
    const Case cases[] = {
        {tessarel::msg::kExportCommand.data(),
         [&](QWidget* dialog) {
           for (QPushButton* button : dialog->findChildren<QPushButton*>())
             if (button->text() == browse) button->click();
         }},
        {tessarel::msg::plan::kMenuPrint, [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); }},
    };
    for (const Case& c : cases) {
      QString startedIn;
      onNextModal([&](QWidget* first) {
        onNextModal([&, first](QWidget* modal) {
          if (auto* dialog = qobject_cast<QFileDialog*>(modal)) startedIn = dialog->directory().absolutePath();
          modal->close();
          if (first->isVisible()) first->close();
        });
        c.toTheFileDialog(first);
      });
      QAction* item = menuItem(run, c.item);
      QVERIFY(enabledWhenItsMenuOpens(item));
      item->trigger();
      QCOMPARE(startedIn, folder);
      QCOMPARE(QDir::currentPath(), workingDirectory);
    }
  }

  // "Рельеф…" asks the interval, the maximum side and the smoothing, then
  // runs the runner's command with them.
  void theReliefAsksTheIntervalTheSideAndTheSmoothing() {
    tessarel::test::Windows run;
    giveTheTestExample(run);
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);
    QStringList asked;
    // Each dialog is waited for once the one before it has closed.
    auto answer = [&asked](QWidget* modal, const std::function<void(QInputDialog*)>& fill) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      QVERIFY(dialog);
      asked << dialog->labelText();
      fill(dialog);
      dialog->accept();
    };
    onNextModal([&](QWidget* interval) {
      answer(interval, [](QInputDialog* d) { d->setTextValue("1"); });
      onNextModal([&](QWidget* side) {
        answer(side, [](QInputDialog* d) { d->setDoubleValue(1000); });
        onNextModal([&](QWidget* smoothing) {
          answer(smoothing, [](QInputDialog* d) {
            QVERIFY(d->comboBoxItems().contains(QString::fromUtf8(tessarel::msg::relief::kSmoothNo.data())));
            d->setTextValue(QString::fromUtf8(tessarel::msg::relief::kSmoothYes.data()));
          });
        });
      });
    });
    menuItem(run, tessarel::msg::relief::kMenuItem)->trigger();
    QCOMPARE(asked, (QStringList{QString::fromUtf8(tessarel::msg::relief::kIntervalLabel.data()),
                                 QString::fromUtf8(tessarel::msg::relief::kMaxSideLabel.data()),
                                 QString::fromUtf8(tessarel::msg::relief::kSmoothLabel.data())}));
    const auto& relief = run.session.fMain.relief;
    QVERIFY(relief);
    QCOMPARE(relief->contours.intervalM, 1.0);
    QVERIFY(relief->contours.smoothed);
    // The same relief as the runner's "relief 1 1000 --smooth".
    const std::size_t triangles = relief->terrain.triangles.size(), contours = relief->contourLines().size();
    run.session.command([&] { run.session.fMain.computeRelief({"1", "1000", true}); });
    QCOMPARE(relief->terrain.triangles.size(), triangles);
    QCOMPARE(relief->contourLines().size(), contours);
  }
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
