// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The main window over the window model: start-up state read from the
// widgets, the read command driven through the real widgets, edits going to
// the model, and the two ways the program ends.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "qt/busy_cursor.h"
#include "qt/line_pane.h"
#include "qt/picker_widget.h"
#include "qt/windows_fixture.h"
#include "support/recording_ui.h"

using tessarel::qt::LinePane;
using tessarel::qt::PickerWidget;
using tessarel::test::TempWorkDir;

namespace {

// The main window's controls, shown.
struct Run : tessarel::test::Windows {
  QLineEdit* pickerField(const char* name) const { return widget<PickerWidget>(name)->lineEdit(); }
};

// Types text key by key, as a keyboard with any layout would.
void typeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

QRect rect(int left, int top, int width, int height) { return QRect(left, top, width, height); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpStateOfTheWidgets() {
    Run run;
    // The client area keeps its size under the menu bar; the window grows by
    // the bar's height.
    QWidget& client = run.window.clientArea();
    auto* menuBar = run.window.findChild<QMenuBar*>("menuBar");
    QVERIFY(menuBar && menuBar->isVisible() && menuBar->height() > 0);
    QCOMPARE(menuBar->geometry(), QRect(0, 0, 1372, menuBar->height()));
    QCOMPARE(client.geometry(), QRect(0, menuBar->height(), 1372, 649));
    QCOMPARE(run.window.size(), QSize(1372, 649 + menuBar->height()));
    QCOMPARE(run.window.minimumSize(), run.window.maximumSize());
    QCOMPARE(run.window.windowTitle().toStdString(), tessarel::TfMain::kCaption);

    struct Expected {
      const char* name;
      QRect place;
      const char* caption;
      bool enabled;
    };
    const Expected buttons[] = {
        {"Button3", rect(650, 58, 350, 19), "ВЫЧИСЛИТЬ в файл PluzLeica.txt", true},
        {"Button15", rect(299, 568, 329, 19), "Добавить задачу в  файл OluzLeicaDat.txt", false},
        {"Button21", rect(337, 624, 233, 21), "Сохранить Отчетные файлы в Каталог:", false},
        {"Button22", rect(1305, 592, 60, 57), "jkt ONLY", false},
        {"BitBtn1", rect(1288, 2, 75, 25), "Выход", true},
    };
    for (const Expected& e : buttons) {
      auto* button = run.widget<QPushButton>(e.name);
      QCOMPARE(button->geometry(), e.place);
      QCOMPARE(button->text(), QString::fromUtf8(e.caption));
      QCOMPARE(button->isEnabled(), e.enabled);
    }
    QVERIFY(!run.widget<QPushButton>("BitBtn1")->icon().isNull());
    QVERIFY(run.widget<QPushButton>("Button21")->font().bold());

    QCOMPARE(run.widget("FileNameEdit1")->geometry(), rect(1, 16, 400, 23));
    QVERIFY(run.widget("FileNameEdit1")->isEnabled());
    QVERIFY(!run.widget("DirectoryEdit1")->isEnabled());
    QVERIFY(!run.widget<PickerWidget>("DirectoryEdit1")->browseButton()->isEnabled());
    QCOMPARE(run.widget("Memo3")->geometry(), rect(648, 90, 724, 340));
    QVERIFY(run.widget<LinePane>("Memo3")->wraps());
    QCOMPARE(run.widget<LinePane>("Memo2")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(run.widget<LinePane>("Memo2")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(QFontInfo(run.widget("Memo3")->font()).fixedPitch());
    QCOMPARE(run.widget<QLineEdit>("MaskEdit1")->displayText(), QString("90-00-00"));
    QCOMPARE(run.widget<QLineEdit>("Edit12")->text(), QString("_____________"));
    QCOMPARE(run.widget<QLineEdit>("Edit1")->maxLength(), 8);
    QVERIFY(run.widget<QLineEdit>("Edit2")->alignment() & Qt::AlignRight);

    // A label takes its caption's size; the column header of Memo3 is 701 wide.
    QCOMPARE(run.widget("Label30")->pos(), QPoint(16, 0));
    QVERIFY(run.widget("Label30")->width() > 0);
    QCOMPARE(run.widget("Label6")->geometry().topLeft(), QPoint(659, 76));
    QCOMPARE(run.widget("Label6")->width(), 701);

    // Later controls are drawn over earlier ones, plain labels beneath the
    // others: the opaque header covers "ВЕДОМОСТЬ", the statement panes cover
    // the particulars panel. The headers of Memo2 and Memo4 end above them.
    auto drawnAt = [&](const char* name) { return client.childAt(run.widget(name)->geometry().center()); };
    QVERIFY(run.widget("Label6")->isAncestorOf(drawnAt("Label9")) || drawnAt("Label9") == run.widget("Label6"));
    QVERIFY(run.widget("Memo3")->isAncestorOf(drawnAt("Edit6")));
    QVERIFY(run.widget("Memo5")->isAncestorOf(drawnAt("Edit13")));
    QVERIFY(run.widget("Memo5")->isAncestorOf(drawnAt("Button11")));
    for (const char* header : {"Label5", "Label21"}) QVERIFY(run.widget(header)->geometry().right() < 648);
    QCOMPARE(client.childAt(run.widget("Label5")->pos() + QPoint(2, 2)), run.widget("Label5"));
    QCOMPARE(client.childAt(run.widget("Label6")->pos() + QPoint(2, 2)), run.widget("Label6"));

    QVERIFY(!run.window.guide().isVisible());
    QVERIFY(run.ui.events.empty());
  }

  void readingTheCatalogThroughTheWidgets() {
    Run run;
    std::filesystem::create_directory("data");
    tessarel::test::spit("data/ObCat.txt", "2\nA 1.5 2.5 3\n\nB 4 5 6");
    const QString picked = QDir::current().absoluteFilePath("data/ObCat.txt");

    QLineEdit* field = run.pickerField("FileNameEdit1");
    typeText(field, picked);
    QCOMPARE(run.session.fMain.FileNameEdit1.text, picked.toStdString());

    QTest::mouseClick(run.widget("Button1"), Qt::LeftButton);
    auto* memo1 = run.widget<LinePane>("Memo1");
    QCOMPARE(memo1->lineCount(), std::size_t(4));
    QCOMPARE(memo1->lineText(1), QString("A 1.5 2.5 3"));
    QCOMPARE(memo1->lineText(3), QString("B 4 5 6"));
    QCOMPARE(tessarel::test::slurp("ob.cat"), std::string("2\r\nA 1.5 2.5 3\r\n\r\nB 4 5 6\r\n"));
    QVERIFY(!run.widget("FileNameEdit1")->isEnabled());
    QVERIFY(!field->isEnabled());
    QCOMPARE(field->text(), picked);
    QCOMPARE(run.pickerField("DirectoryEdit1")->text(), QDir::current().absolutePath() + "/data/");
    QVERIFY(run.ui.events.empty());
  }

  void readingWithAnEmptyPickerAsksForTheFile() {
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(&run.window));
    run.widget("Button3")->setFocus();
    QTest::mouseClick(run.widget("Button1"), Qt::LeftButton);
    QCOMPARE(run.ui.events, std::vector<std::string>{"message: Необходимо выбрать файл ObCat.txt"});
    QCOMPARE(QApplication::focusWidget(), run.pickerField("FileNameEdit1"));
    QVERIFY(run.widget("FileNameEdit1")->hasFocus());
    QVERIFY(!tessarel::test::exists("ob.cat"));
    QVERIFY(run.widget("FileNameEdit1")->isEnabled());
    // The command ran under the wait cursor, and it is gone afterwards.
    QCOMPARE(run.ui.cursorsAtMessages, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    QVERIFY(!QApplication::overrideCursor());
  }

  void aDialogOfACommandShowsTheArrow() {
    TempWorkDir workDir;
    tessarel::qt::QtUi ui;
    Qt::CursorShape atDialog = Qt::BlankCursor;
    {
      const tessarel::qt::BusyCursor busy;
      QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        atDialog = QApplication::overrideCursor()->shape();
        QApplication::activeModalWidget()->close();
      });
      ui.message("сообщение");
      QCOMPARE(atDialog, Qt::ArrowCursor);
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
  }

  void theWindowsWorkOverAnyUi() {
    TempWorkDir workDir;
    tessarel::test::RecordingUi ui;
    tessarel::Session session(ui, ',');
    tessarel::qt::MainWindow window(session);
    window.show();
    QTest::mouseClick(tessarel::test::controlWidget(window.clientArea(), "Button1"), Qt::LeftButton);
    QCOMPARE(ui.take(),
             (std::vector<std::string>{"message: Необходимо выбрать файл ObCat.txt", "focus: FileNameEdit1"}));
    // The guide window follows the model even when the Ui does not show it.
    QTest::mouseClick(tessarel::test::controlWidget(window.clientArea(), "Button10"), Qt::LeftButton);
    QCOMPARE(ui.take(), std::vector<std::string>{"show guide"});
    QVERIFY(window.guide().isVisible());
  }

  void editsGoToTheModelWithTheirLimits() {
    Run run;
    auto* name = run.widget<QLineEdit>("Edit14");
    typeText(name, "Марка12345");
    QCOMPARE(name->text(), QString("Марка123"));
    QCOMPARE(run.session.fMain.Edit14.text, std::string("Марка123"));

    // The masked edit: the model holds the display form with its blanks.
    auto* zero = run.widget<QLineEdit>("MaskEdit1");
    run.session.fMain.MaskEdit1.text = "9_-0_-__";
    run.window.render();
    QCOMPARE(zero->displayText(), QString("9_-0_-__"));
    zero->setFocus();
    zero->setCursorPosition(1);
    QTest::keyClick(zero, Qt::Key_5);
    QCOMPARE(zero->displayText(), QString("95-0_-__"));
    QCOMPARE(run.session.fMain.MaskEdit1.text, std::string("95-0_-__"));
    zero->setCursorPosition(4);
    QTest::keyClick(zero, Qt::Key_Backspace);
    QCOMPARE(run.session.fMain.MaskEdit1.text, std::string("95-__-__"));
  }

  void renderingFollowsTheModel() {
    Run run;
    auto& memo3 = run.session.fMain.Memo3;
    memo3.place = {10, 20, 300, 200};
    run.session.fMain.Button6.enabled = true;
    run.session.fMain.Memo5.visible = false;
    run.session.fMain.Edit7.text = "ул. Новая";
    memo3.setLines(std::vector<std::string>(100, "Станций:    4"));
    run.window.render();
    QCOMPARE(run.widget("Memo3")->geometry(), rect(10, 20, 300, 200));
    QVERIFY(run.widget("Button6")->isEnabled());
    QVERIFY(run.widget("Memo5")->isHidden());
    QCOMPARE(run.widget<QLineEdit>("Edit7")->text(), QString("ул. Новая"));
    auto* pane = run.widget<LinePane>("Memo3");
    QCOMPARE(pane->lineCount(), std::size_t(100));
    QCOMPARE(pane->lineText(99), QString("Станций:    4"));

    // A pane whose lines did not change keeps the place the user scrolled
    // to; changed lines are laid out anew.
    pane->verticalScrollBar()->setValue(7);
    run.window.render();
    QCOMPARE(pane->verticalScrollBar()->value(), 7);
    memo3.setLines({"Станций:    5"});
    run.window.render();
    QCOMPARE(pane->lineCount(), std::size_t(1));
    QCOMPARE(pane->verticalScrollBar()->value(), 0);
  }

  void browsingLeavesTheWorkingDirectory() {
    Run run;
    TempWorkDir elsewhere;  // the folder the user browses to
    tessarel::test::spit("ObCat.txt", "0\n");
    const QString picked = QDir::current().absoluteFilePath("ObCat.txt");
    QDir::setCurrent(QString::fromStdString(run.workDir.path()));

    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      tessarel::test::chooseFile(dialog, picked);
    });
    QTest::mouseClick(run.widget<PickerWidget>("FileNameEdit1")->browseButton(), Qt::LeftButton);

    QCOMPARE(QDir::currentPath(), QString::fromStdString(run.workDir.path()));
    QCOMPARE(run.session.fMain.FileNameEdit1.text, picked.toStdString());
    QCOMPARE(run.pickerField("FileNameEdit1")->text(), picked);
  }

  void theCloseBoxEndsTheRunWithNothingDone() {
    Run run;
    tessarel::test::spit("Taheo", "1\r\n");
    QTimer::singleShot(0, &run.window, &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(run.ui.events.empty());
    QCOMPARE(tessarel::test::slurp("Taheo"), std::string("1\r\n"));
  }

  void quitEndsTheRunWithExitCodeZero() {
    Run run;
    QTimer::singleShot(0, [&] { run.ui.quit(); });
    QCOMPARE(QApplication::exec(), 0);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
