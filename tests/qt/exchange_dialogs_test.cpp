// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The dialogs "Вынос в натуру…" and "Импорт координат…" and the export
// dialog's line-work options: what each is set to reaches the core's
// command, seen in the files the command writes. With TESSAREL_SCREENSHOTS
// naming a folder, each dialog is grabbed there as a PNG.

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "base/files.h"
#include "commands/test_example.h"
#include "qt/export_dialog.h"
#include "qt/points_in_dialog.h"
#include "qt/stakeout_dialog.h"
#include "qt/windows_fixture.h"

namespace {

void computeTheTestExample(tessarel::test::Windows& run) {
  run.pickTheTestExample();
  run.session.click(run.session.fMain.Button3);
  run.session.click(run.session.fMain.Button16);
  run.ui.events.clear();
}

void screenshot(QWidget& dialog, const char* name) {
  const QString folder = qEnvironmentVariable("TESSAREL_SCREENSHOTS");
  if (folder.isEmpty()) return;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QVERIFY(dialog.grab().save(QDir(folder).filePath(name)));
}

void choose(QComboBox* box, const QString& text) {
  QVERIFY(box);
  const int index = box->findText(text, Qt::MatchStartsWith);
  QVERIFY2(index >= 0, qPrintable(text));
  box->setCurrentIndex(index);
}

}  // namespace

class ExchangeDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void stakeoutWritesTheChosenFormatAndPoints() {
    tessarel::test::Windows run;
    computeTheTestExample(run);
    tessarel::qt::StakeoutDialog dialog(run.session, &run.window);
    choose(dialog.findChild<QComboBox*>("format"), "SDR33");
    choose(dialog.findChild<QComboBox*>("layer"), "control");
    dialog.findChild<QLineEdit*>("target")->setText("s.sdr");
    screenshot(dialog, "stakeout_dialog.png");
    QTest::mouseClick(dialog.findChild<QPushButton*>("write"), Qt::LeftButton);

    QCOMPARE(QString::fromStdString(run.ui.events.at(0)), QString::fromUtf8("report [Файл разбивки]"));
    // The job's header, its name, and the 7 catalog points alone.
    const tessarel::files::Lines lines = tessarel::files::splitLines(tessarel::files::readAll("s.sdr"));
    QCOMPARE(lines.size(), std::size_t{2 + 7});
    QCOMPARE(QString::fromStdString(lines[0].substr(0, 9)), QString("00NMSDR33"));
    for (std::size_t i = 2; i < lines.size(); ++i)
      QCOMPARE(QString::fromStdString(lines[i].substr(68)).trimmed(), QString("control"));
  }

  void pointsInReadsTheColumnsInTheChosenOrder() {
    tessarel::test::Windows run;
    tessarel::files::writeAll("enz.csv", "BazaJKT0,2325500,593500,215.7\r\n");
    tessarel::qt::PointsInDialog dialog(run.session, &run.window);
    dialog.findChild<QLineEdit*>("source")->setText("enz.csv");
    choose(dialog.findChild<QComboBox*>("order"), "ENZ");
    screenshot(dialog, "points_in_dialog.png");
    QTest::mouseClick(dialog.findChild<QPushButton*>("read"), Qt::LeftButton);

    QCOMPARE(QString::fromStdString(run.ui.events.at(0)), QString::fromUtf8("report [Импорт координат]"));
    // The catalog holds north before east, whatever order the file had.
    QCOMPARE(QString::fromStdString(tessarel::files::readAll("enz_catalog.txt")),
             QString("     1\r\nBazaJKT0 593500.000 2325500.000 215.700\r\n"));
  }

  void exportWritesTheLineWorkPlaneOrIn3d() {
    // The test example with a building coded: its rectangle from three corners.
    tessarel::test::Windows run;
    computeTheTestExample(run);
    tessarel::files::saveLines("PluzLeicaCodes.txt", {"2 ЗД П", "3 ЗД", "4 ЗД"});
    run.session.click(run.session.fMain.Button3);
    run.ui.events.clear();

    GDALAllRegister();
    for (const bool in3d : {false, true}) {
      const QString target = in3d ? "z.gpkg" : "flat.gpkg";
      tessarel::qt::ExportDialog dialog(run.session, &run.window);
      choose(dialog.findChild<QComboBox*>("format"), "GeoPackage");
      dialog.findChild<QLineEdit*>("target")->setText(target);
      for (const char* name : {"control", "stations", "survey", "sightlines", "resection"})
        dialog.findChild<QCheckBox*>(name)->setChecked(false);
      QVERIFY(dialog.findChild<QCheckBox*>("lineWork")->isChecked());
      dialog.findChild<QCheckBox*>("lineWork3d")->setChecked(in3d);
      if (in3d) screenshot(dialog, "export_dialog.png");
      QTest::mouseClick(dialog.findChild<QPushButton*>("write"), Qt::LeftButton);

      GDALDataset* written = GDALDataset::Open(target.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY);
      QVERIFY2(written, run.ui.events.empty() ? "" : run.ui.events.back().c_str());
      QCOMPARE(written->GetLayerCount(), 1);
      OGRLayer* lines = written->GetLayer(0);
      QCOMPARE(lines->GetFeatureCount(), 1);
      QCOMPARE(OGR_GT_HasZ(lines->GetGeomType()) != 0, in3d);
      GDALClose(written);
    }
  }
};

QTEST_MAIN(ExchangeDialogsTest)
#include "exchange_dialogs_test.moc"
