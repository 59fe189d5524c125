// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The window "Контроль": hidden until its command shows it, its fields typed
// into the model, its pane filled by its button, closed by its OK button.

#include "qt/control_window.h"

#include <QLineEdit>
#include <QtTest>
#include <cstdlib>

#include "base/files.h"
#include "compute/example_files.h"
#include "qt/line_pane.h"
#include "qt/windows_fixture.h"

namespace {

struct Run : tessarel::test::Windows {
  tessarel::qt::ControlWindow& control = window.control();

  template <typename W = QWidget>
  W* widget(const char* name) const {
    return tessarel::test::controlWidget<W>(control, name);
  }
};

}  // namespace

class ControlWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void shownByItsCommandAndClosedByOk() {
    Run run;
    QVERIFY(!run.control.isVisible());
    run.session.command([&] { run.session.fMain.showControlReport(); });
    QVERIFY(run.control.isVisible());
    QCOMPARE(run.control.size(), QSize(760, 560));
    QCOMPARE(run.control.windowTitle().toStdString(), tessarel::TfControl::kCaption);
    QCOMPARE(run.widget<QLineEdit>("Edit6")->text(), QString("50"));

    QTest::mouseClick(run.widget("BitBtn1"), Qt::LeftButton);
    QVERIFY(!run.control.isVisible());
    QVERIFY(!run.session.fControl.shown);
  }

  void fieldsGoToTheModelAndTheButtonFillsThePane() {
    Run run;
    tessarel::test::spit("ObCat.txt", tessarel::test::crlf(tessarel::test::kCatalogLines));
    tessarel::test::spit("OluzLeicaDat.txt", tessarel::test::crlf(tessarel::test::kTaskLines));
    run.session.fMain.FileNameEdit1.text = "ObCat.txt";
    run.session.fMain.FileNameEdit3.text = "OluzLeicaDat.txt";
    run.session.click(run.session.fMain.Button16);
    run.session.command([&] { run.session.fMain.showControlReport(); });

    auto* angle = run.widget<QLineEdit>("Edit1");
    angle->selectAll();
    QTest::keyClicks(angle, "7,5");
    QCOMPARE(run.session.fControl.Edit1.text, std::string("7,5"));
    QTest::mouseClick(run.widget("Button1"), Qt::LeftButton);

    auto* pane = run.widget<tessarel::qt::LinePane>("Memo1");
    QCOMPARE(pane->rowCount(), run.session.fControl.Memo1.lines.size());
    QVERIFY(pane->rowCount() > 10);
    QCOMPARE(pane->lineText(3).left(16), QString("Прибор: углы 7.5"));
    // A picture of the window for a person to look at, when asked for.
    if (const char* shot = std::getenv("TESSAREL_SCREENSHOT")) QVERIFY(run.control.grab().save(shot));
  }
};

QTEST_MAIN(ControlWindowTest)
#include "control_window_test.moc"
