// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Where the pickers' dialogs open during a run, and the tooltips that tell a
// newcomer where to begin and what each picked file is.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "base/version.h"
#include "qt/picker_widget.h"
#include "qt/windows_fixture.h"

using tessarel::qt::PickerWidget;

namespace {

// Clicks the browse button of a picker; the dialog, once open, reports the
// folder it shows and chooses `name`.
QString browseAndChoose(PickerWidget* picker, const QString& name) {
  QString shown;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    shown = dialog->directory().absolutePath();
    tessarel::test::chooseFile(dialog, name);
  });
  QTest::mouseClick(picker->browseButton(), Qt::LeftButton);
  return shown;
}

}  // namespace

class PickersTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogsOpenWhereTheLastNameWasChosen() {
    tessarel::test::Windows run;
    const QString work = QDir::currentPath();
    for (const char* folder : {"cat", "field", "test"}) std::filesystem::create_directory(folder);
    tessarel::test::spit("cat/ObCat.txt", "0\n");
    tessarel::test::spit("field/PluzLeicaDat.txt", "");
    const QString catalog = QDir(work).absoluteFilePath("cat/ObCat.txt");
    const QString fieldFile = QDir(work).absoluteFilePath("field/PluzLeicaDat.txt");

    // Before any choice: the working directory.
    QCOMPARE(browseAndChoose(run.widget<PickerWidget>("FileNameEdit1"), catalog), work);
    QCOMPARE(run.session.fMain.FileNameEdit1.text, catalog.toStdString());
    // Then the folder of the file chosen last, in any picker.
    QCOMPARE(browseAndChoose(run.widget<PickerWidget>("FileNameEdit2"), fieldFile), work + "/cat");
    QCOMPARE(browseAndChoose(run.widget<PickerWidget>("FileNameEdit2"), fieldFile), work + "/field");
    // A folder chosen in the guide window (where TEST writes) counts too.
    run.session.click(run.session.fMain.Button10);
    run.window.render();
    QCOMPARE(browseAndChoose(run.guideWidget<PickerWidget>("DirectoryEdit1"), work + "/test"), work + "/field");
    QCOMPARE(browseAndChoose(run.widget<PickerWidget>("FileNameEdit3"), catalog), work + "/test");
    QCOMPARE(QDir::currentPath(), work);
  }

  void tooltipsTellWhereToBeginAndWhatEachFileIs() {
    tessarel::test::Windows run;
    for (const char* name : {"Button10", "FileNameEdit1", "FileNameEdit2", "FileNameEdit3", "DirectoryEdit1"})
      QVERIFY2(!run.widget(name)->toolTip().isEmpty(), name);
    QVERIFY(run.widget("Button10")->toolTip().contains("TEST"));
    QVERIFY(run.widget("FileNameEdit1")->toolTip().contains("ObCat.txt"));
    QVERIFY(run.widget("FileNameEdit2")->toolTip().contains("PluzLeicaDat.txt"));
    QVERIFY(run.widget("FileNameEdit3")->toolTip().contains("OluzLeicaDat.txt"));
    QVERIFY(run.widget("Label7")->toolTip().contains(
        QString::fromUtf8(tessarel::kVersion.data(), tessarel::kVersion.size())));
    QVERIFY(run.widget("Button3")->toolTip().isEmpty());
  }
};

QTEST_MAIN(PickersTest)
#include "pickers_test.moc"
