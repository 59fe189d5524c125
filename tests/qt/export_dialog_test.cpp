// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The export dialog: what it is set to reaches the core's command, and the
// file written holds the layers chosen.

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "base/files.h"
#include "commands/test_example.h"
#include "qt/export_dialog.h"
#include "qt/windows_fixture.h"

class ExportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void writesTheChosenFormatAndLayers() {
    tessarel::test::Windows run;
    tessarel::files::saveLines("ObCat.txt", tessarel::guide::testCatalog());
    run.session.fMain.FileNameEdit1.text = "ObCat.txt";
    run.session.click(run.session.fMain.Button1);
    run.ui.events.clear();

    tessarel::qt::ExportDialog dialog(run.session, &run.window);
    auto* format = dialog.findChild<QComboBox*>("format");
    QVERIFY(format);
    format->setCurrentIndex(format->findText("GeoPackage"));
    dialog.findChild<QLineEdit*>("target")->setText("chosen.gpkg");
    dialog.findChild<QLineEdit*>("crs")->setText("EPSG:28404");
    for (const char* name : {"stations", "survey", "sightlines", "resection"})
      dialog.findChild<QCheckBox*>(name)->setChecked(false);
    QTest::mouseClick(dialog.findChild<QPushButton*>("write"), Qt::LeftButton);

    QVERIFY(!run.ui.events.empty());
    QCOMPARE(QString::fromStdString(run.ui.events.front()), QString::fromUtf8("report [Экспорт результатов]"));
    GDALAllRegister();
    GDALDataset* written = GDALDataset::Open("chosen.gpkg", GDAL_OF_VECTOR | GDAL_OF_READONLY);
    QVERIFY(written);
    QCOMPARE(written->GetLayerCount(), 1);
    QCOMPARE(QString(written->GetLayer(0)->GetName()), QString("control"));
    QCOMPARE(written->GetLayer(0)->GetFeatureCount(), 7);
    QCOMPARE(QString(written->GetLayer(0)->GetSpatialRef()->GetAuthorityCode(nullptr)), QString("28404"));
    GDALClose(written);
  }
};

QTEST_MAIN(ExportDialogTest)
#include "export_dialog_test.moc"
