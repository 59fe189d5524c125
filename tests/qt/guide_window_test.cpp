// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The guide window: hidden until "ХЕЛП", panes moved and parked by its
// buttons, closed by its OK button, Enter or its close box.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "qt/line_pane.h"
#include "qt/picker_widget.h"
#include "qt/windows_fixture.h"

namespace {

// The guide window's controls; the main window shows the guide.
struct Run : tessarel::test::Windows {
  template <typename W = QWidget>
  W* widget(const char* name) const {
    return guideWidget<W>(name);
  }
  void click(const char* name) const { QTest::mouseClick(widget(name), Qt::LeftButton); }
  void showGuide() const { QTest::mouseClick(Windows::widget("Button10"), Qt::LeftButton); }
};

}  // namespace

class GuideWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void hiddenUntilHelpShowsIt() {
    Run run;
    QVERIFY(!run.guide.isVisible());
    QCOMPARE(run.guide.size(), QSize(775, 430));
    QCOMPARE(run.guide.minimumSize(), run.guide.maximumSize());
    QCOMPARE(run.guide.windowTitle().toStdString(), tessarel::TfGuide::kCaption);

    run.showGuide();
    QVERIFY(run.guide.isVisible());
    QVERIFY(run.session.fGuide.shown);
    // Centred over the main window.
    QVERIFY((run.guide.geometry().center() - run.window.geometry().center()).manhattanLength() <= 2);

    // At start each pane is a strip above its button, showing its first line
    // without scroll bars.
    auto* guideText = run.widget<tessarel::qt::LinePane>("Memo1");
    QCOMPARE(guideText->geometry(), QRect(2, 360, 150, 20));
    QVERIFY(!guideText->wraps());
    QCOMPARE(guideText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(guideText->rowCount(), run.session.fGuide.Memo1.lines.size());
    QCOMPARE(run.widget<tessarel::qt::LinePane>("Memo2")->lineText(0), QString("7"));
  }

  void buttonsShowOnePaneLargeAndParkOthers() {
    Run run;
    run.showGuide();
    run.click("Button2");
    run.click("Button3");
    QCOMPARE(run.widget("Memo2")->geometry(), QRect(2, 2, 315, 380));
    QCOMPARE(run.widget("Memo3")->geometry(), QRect(320, 2, 350, 380));
    QVERIFY(run.widget("Memo2")->isVisible() && run.widget("Memo3")->isVisible());

    run.click("Button5");
    QCOMPARE(run.widget("Memo5")->geometry(), QRect(1, 2, 771, 380));
    QCOMPARE(run.guide.childAt(300, 100)->parentWidget(), run.widget("Memo5"));

    run.click("Button1");
    QCOMPARE(run.widget("Memo1")->geometry(), QRect(2, 2, 555, 380));
    QCOMPARE(run.widget<tessarel::qt::LinePane>("Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(run.widget<tessarel::qt::LinePane>("Memo1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    for (const char* parked : {"Memo2", "Memo3", "Memo5"}) QVERIFY(run.widget(parked)->isHidden());
    QCOMPARE(run.widget("Memo4")->geometry(), QRect(465, 360, 150, 20));
  }

  void closingOnlyHidesAndKeepsTheLayout() {
    Run run;
    run.showGuide();
    run.click("Button4");
    run.click("BitBtn1");
    QVERIFY(!run.guide.isVisible());
    QVERIFY(!run.session.fGuide.shown);

    run.showGuide();
    QCOMPARE(run.widget("Memo4")->geometry(), QRect(410, 2, 380, 380));
    // The close box hides the window as the OK button does.
    run.guide.close();
    QVERIFY(!run.guide.isVisible());
    QVERIFY(!run.session.fGuide.shown);
    QVERIFY(run.window.isVisible());

    // Enter in the window presses its OK button.
    run.showGuide();
    auto* folder = run.widget<tessarel::qt::PickerWidget>("DirectoryEdit1")->lineEdit();
    folder->setFocus();
    QTest::keyClick(folder, Qt::Key_Return);
    QVERIFY(!run.session.fGuide.shown);
    QVERIFY(!run.guide.isVisible());
  }

  void testWithoutAFolderPutsTheFocusIntoIt() {
    Run run;
    run.showGuide();
    QVERIFY(QTest::qWaitForWindowActive(&run.guide));
    run.click("Button6");
    QCOMPARE(run.ui.events, std::vector<std::string>{
                                "message: В окне слева от этой кнопки необходимо выбрать папку для файлов TEST"});
    QCOMPARE(QApplication::focusWidget(), run.widget<tessarel::qt::PickerWidget>("DirectoryEdit1")->lineEdit());
  }

  void testWritesIntoTheFolderTypedInThePicker() {
    Run run;
    run.showGuide();
    auto* folder = run.widget<tessarel::qt::PickerWidget>("DirectoryEdit1")->lineEdit();
    folder->setText(QString::fromStdString(run.workDir.path()));
    emit folder->textEdited(folder->text());
    run.click("Button6");
    QCOMPARE(run.ui.events, std::vector<std::string>{"message: См. файлы в папке " + run.workDir.path()});
    QCOMPARE(tessarel::test::slurp("ObCat.txt").substr(0, 3), std::string("7\r\n"));
  }
};

QTEST_MAIN(GuideWindowTest)
#include "guide_window_test.moc"
