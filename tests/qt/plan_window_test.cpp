// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The plan window under the offscreen platform: opened from the menu bar,
// redrawn from the working files after a command, fit-all, a click on a
// mark, wheel zoom and drag, the saved view, the line work, contours and
// sheets drawn, and plans of odd inputs.

#include "qt/plan_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "commands/relief_command.h"
#include "commands/test_example.h"
#include "map/plan_sheet.h"
#include "map/sheet_grid.h"
#include "map/terrain/relief.h"
#include "qt/plan_canvas.h"
#include "qt/plan_sheet_writer.h"
#include "qt/windows_fixture.h"

using tessarel::map::PlanMark;
using tessarel::qt::PlanCanvas;
using tessarel::qt::PlanWindow;

namespace {

// The widget position of a plane point.
QPoint at(const PlanCanvas& canvas, double north, double east) {
  return QPoint(static_cast<int>(std::lround(canvas.view().column(north, east))),
                static_cast<int>(std::lround(canvas.view().row(north, east))));
}

bool everyMarkInside(const PlanCanvas& canvas) {
  for (const PlanMark& m : canvas.model().marks()) {
    const double column = canvas.view().column(m.x, m.y), row = canvas.view().row(m.x, m.y);
    if (column < 0 || row < 0 || column > canvas.width() || row > canvas.height()) return false;
  }
  return true;
}

// Opens the plan through the menu bar's item "План".
PlanWindow& openPlanFromTheMenu(tessarel::test::Windows& run) {
  auto* bar = run.window.findChild<QMenuBar*>("menuBar");
  QAction* item = nullptr;
  for (QAction* menu : bar->actions())
    for (QAction* action : menu->menu()->actions())
      if (action->text() == QString::fromUtf8("План")) item = action;
  if (!item) qFatal("no menu item for the plan");
  item->trigger();
  return run.window.plan();
}

// "Печать плана…" from the window at 1:1000 A4: which sheets (the index
// of the dialog's choice), the grid's origin and the heights' decimals,
// written into `file`.
void printFromTheWindow(PlanWindow& plan, int sheets, const QString& origin, int decimals, const QString& file) {
  QTimer::singleShot(0, [=] {
    QTRY_VERIFY(QApplication::activeModalWidget());
    QWidget* dialog = QApplication::activeModalWidget();
    dialog->findChild<QComboBox*>("scale")->setCurrentIndex(1);
    dialog->findChild<QComboBox*>("sheets")->setCurrentIndex(sheets);
    dialog->findChild<QLineEdit*>("gridOrigin")->setText(origin);
    dialog->findChild<QComboBox*>("heightDecimals")->setCurrentIndex(decimals == 3 ? 1 : 0);
    QTimer::singleShot(0, [=] {
      QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
      tessarel::test::chooseFile(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), file);
    });
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::mouseClick(plan.findChild<QPushButton*>("print"), Qt::LeftButton);
}

// The text of a PDF as poppler reads it.
QString pdfText(const QString& file) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", file, "-"});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

class PlanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuOpensThePlanWhichFollowsTheComputations() {
    tessarel::test::Windows run;
    PlanWindow& plan = openPlanFromTheMenu(run);
    QVERIFY(plan.isVisible());
    QCOMPARE(plan.windowTitle(), QString::fromUtf8("План"));
    PlanCanvas& canvas = plan.canvas();
    QVERIFY(canvas.model().empty());  // nothing computed yet: the canvas says so
    canvas.grab();

    using namespace tessarel;
    run.pickTheTestExample();
    run.window.render();
    // Through the real button: the window redraws the plan after the command.
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);
    QVERIFY(!canvas.model().empty());
    const std::size_t afterSurvey = canvas.model().marks().size();
    QTest::mouseClick(run.widget("Button16"), Qt::LeftButton);
    QVERIFY(canvas.model().marks().size() > afterSurvey);

    // Zoom in around a point, drag away, then fit all: every mark in view.
    const QPoint pointer(canvas.width() / 3, canvas.height() / 2);
    const double north = canvas.view().northAt(pointer.x(), pointer.y());
    const double east = canvas.view().eastAt(pointer.x(), pointer.y());
    const double before = canvas.view().metresPerPixel;
    QWheelEvent wheel(QPointF(pointer), QPointF(canvas.mapToGlobal(pointer)), QPoint(), QPoint(0, 3 * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    QVERIFY(canvas.view().metresPerPixel < before / 1.5);
    QCOMPARE(at(canvas, north, east), pointer);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, pointer);
    QTest::mouseMove(&canvas, pointer + QPoint(60, -40));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, pointer + QPoint(60, -40));
    QCOMPARE(at(canvas, north, east), pointer + QPoint(60, -40));
    QVERIFY(plan.clickReport().isEmpty());  // a drag is no click

    QTest::mouseClick(plan.findChild<QPushButton*>("fitAll"), Qt::LeftButton);
    QVERIFY(everyMarkInside(canvas));
    if (const QByteArray keep = qgetenv("TESSAREL_PLAN_GRAB"); !keep.isEmpty())
      canvas.grab().save(QString::fromUtf8(keep) + "/window_fit.png");

    // A click on Helen, the far orientation mark, reports its name,
    // coordinates and row; a click beside every mark reports nothing.
    const double helenX = 588240.000, helenY = 2254100.000;
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, at(canvas, helenX, helenY) + QPoint(2, 1));
    QVERIFY2(plan.clickReport().contains("Helen"), qPrintable(plan.clickReport()));
    QVERIFY(plan.clickReport().contains("588240.000"));
    QVERIFY(plan.clickReport().contains("2254100.000"));
    QVERIFY(plan.clickReport().contains("325.000"));
    QVERIFY(plan.clickReport().contains("ob.cat"));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, at(canvas, helenX, helenY) + QPoint(40, -40));
    QVERIFY(plan.clickReport().isEmpty());

    // The view as a picture, saved as the window's "save the view" does: a
    // PNG of the canvas's size, an SVG with the marks' names; a link onto
    // the catalog is refused as a target, and the catalog stays as it was.
    QVERIFY(run.ui.events.empty());
    const auto save = [&](const std::string& name) {
      run.session.fMain.saveDrawnView(name, [&] { return qt::drawPlanView(name, canvas.model(), canvas.view()); });
    };
    save("view.png");
    QCOMPARE(QImage("view.png").size(), canvas.size());
    save("view.svg");
    QVERIFY(test::slurp("view.svg").find("Helen") != std::string::npos);
    const std::string catalog = test::slurp("ObCat.txt");
    bool refused = false;
    QVERIFY(QFile::link("ObCat.txt", "link.svg"));
    try {
      save("link.svg");
    } catch (const CommandError&) {
      refused = true;
    }
    QVERIFY(refused);
    QCOMPARE(test::slurp("ObCat.txt"), catalog);
  }

  // With a codes file beside the field file and a relief computed, the
  // window draws the line work, the contours (brown) and the signs; the box
  // "Листы" shows the sheets at the chosen scale and paper over the plan.
  // TESSAREL_PLAN_GRAB names a folder to keep the pictures in.
  void theWindowDrawsLineWorkContoursSignsAndSheetsOnRequest() {
    using namespace tessarel;
    test::Windows run;
    run.pickTheTestExample();
    test::spit("PluzLeicaCodes.txt", "2 ЗД П\n3 ЗД\n4 ЗД\n5 ЗАБ Н\n6 ЗАБ\n8 ЗАБ\n48 ДЕР\n");
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);
    QTest::mouseClick(run.widget("Button16"), Qt::LeftButton);
    run.session.fMain.computeRelief(ReliefRequest{"2", "100", false});
    QVERIFY(run.session.fMain.relief);

    PlanWindow& plan = openPlanFromTheMenu(run);
    PlanCanvas& canvas = plan.canvas();
    QCOMPARE(canvas.model().lineWork().size(), std::size_t{2});
    QVERIFY(canvas.model().relief());
    const auto tree = std::count_if(canvas.model().marks().begin(), canvas.model().marks().end(),
                                    [](const PlanMark& m) { return m.sign == map::PointSign::Tree; });
    QCOMPARE(tree, 1);
    // Zoomed onto the building (the wheel turned far, then at rest): its
    // contours are there in brown.
    const QPoint building = at(canvas, 593560, 2325460);
    const double before = canvas.view().metresPerPixel;
    QWheelEvent wheel(QPointF(building), QPointF(canvas.mapToGlobal(building)), QPoint(), QPoint(0, 24 * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    QVERIFY(canvas.view().metresPerPixel < before / 100);
    QTest::qWait(300);
    const auto count = [](const QImage& image, QColor colour) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
      return n;
    };
    const QImage drawn = canvas.grab().toImage();
    QVERIFY(count(drawn, QColor(150, 75, 0)) > 50);

    auto* sheets = plan.findChild<QCheckBox*>("sheetGrid");
    QVERIFY(sheets && !canvas.sheetGrid());
    sheets->setChecked(true);
    QVERIFY(canvas.sheetGrid() && canvas.sheetGrid()->scale == 500.0);
    plan.findChild<QComboBox*>("sheetGridScale")->setCurrentIndex(1);
    QCOMPARE(*canvas.sheetGrid()->scale, 1000.0);
    const QImage withSheets = canvas.grab().toImage();
    QVERIFY(count(withSheets, QColor(0, 110, 190)) > 50);
    sheets->setChecked(false);
    QVERIFY(!canvas.sheetGrid());
    if (const QByteArray keep = qgetenv("TESSAREL_PLAN_GRAB"); !keep.isEmpty()) {
      drawn.save(QString::fromUtf8(keep) + "/window_relief.png");
      withSheets.save(QString::fromUtf8(keep) + "/window_sheets.png");
    }
  }

  // "Печать плана…" offers every sheet, the sheet under the view's centre,
  // or a page centred where the view is; the grid's origin and the heights'
  // decimals it was given are kept for the next time it opens.
  void printingOffersAllSheetsTheSheetAtTheCentreOrTheView() {
    using namespace tessarel;
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    test::Windows run;
    run.pickTheTestExample();
    QTest::mouseClick(run.widget("Button3"), Qt::LeftButton);
    QTest::mouseClick(run.widget("Button16"), Qt::LeftButton);
    PlanWindow& plan = openPlanFromTheMenu(run);
    PlanCanvas& canvas = plan.canvas();
    // Zoomed in round BazaJKT0.
    const QPoint base = at(canvas, 593500, 2325500);
    QWheelEvent wheel(QPointF(base), QPointF(canvas.mapToGlobal(base)), QPoint(), QPoint(0, 30 * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    const map::PlanPoint centre{canvas.view().centreX, canvas.view().centreY};
    const QString dir = QDir::currentPath();

    run.ui.events.clear();
    printFromTheWindow(plan, 0, "", 2, dir + "/all.pdf");
    const QString all = pdfText("all.pdf");
    QVERIFY2(all.contains(QString::fromUtf8("1 из 17")), qPrintable(all.left(200)));
    QVERIFY(all.contains("215.70"));  // BazaJKT0's height with 2 decimals
    QVERIFY(std::find(run.ui.events.begin(), run.ui.events.end(), "message: Листов в плане: 17") !=
            run.ui.events.end());

    // The sheet under the view's centre, of the grid from the origin typed.
    map::SheetOptions a4;
    const map::MapSize size = map::mapSize(a4);
    const map::PlanPoint origin{593437.5, 2325412.5};
    const std::vector<map::GridSheet> grid = map::sheetGrid(canvas.model(), 1000, size.width, size.height, origin);
    const map::GridSheet under = map::sheetAt(grid, centre, 1000, size.width, size.height, origin);
    QVERIFY(under.number > 0);
    plan.findChild<QCheckBox*>("sheetGrid")->setChecked(true);
    QVERIFY(canvas.sheetGrid() && !canvas.sheetGrid()->corner);
    printFromTheWindow(plan, 1, "593437.5 2325412.5", 3, dir + "/centre.pdf");
    const QString sheet = pdfText("centre.pdf");
    QVERIFY2(sheet.contains(QString::fromUtf8("%1 из %2").arg(under.number).arg(grid.size())), qPrintable(sheet));
    QVERIFY(sheet.contains("215.700"));
    QCOMPARE(run.session.fMain.planGridOrigin, std::string("593437.5 2325412.5"));
    // The window's "Листы" draws the same grid.
    QVERIFY(canvas.sheetGrid() && canvas.sheetGrid()->corner);
    QCOMPARE(canvas.sheetGrid()->corner->y, 2325412.5);

    // A page centred on the view: no sheet number, the far points named.
    run.ui.events.clear();
    printFromTheWindow(plan, 2, "593437.5 2325412.5", 3, dir + "/view.pdf");
    const QString view = pdfText("view.pdf");
    QVERIFY(view.contains("BazaJKT0"));
    QVERIFY(!view.contains(QString::fromUtf8(" из ")));
    const bool named = std::any_of(run.ui.events.begin(), run.ui.events.end(), [](const std::string& e) {
      return e.rfind("message: Не показаны на плане точки", 0) == 0 && e.find("Helen") != std::string::npos;
    });
    QVERIFY(named);

    // The dialog opens with what it was given last.
    QTimer::singleShot(0, [] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      QWidget* dialog = QApplication::activeModalWidget();
      QCOMPARE(dialog->findChild<QLineEdit*>("gridOrigin")->text(), QString("593437.5 2325412.5"));
      QCOMPARE(dialog->findChild<QComboBox*>("heightDecimals")->currentText(), QString("3"));
      if (const QByteArray keep = qgetenv("TESSAREL_PLAN_GRAB"); !keep.isEmpty())
        dialog->grab().save(QString::fromUtf8(keep) + "/print_dialog.png");
      static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(plan.findChild<QPushButton*>("print"), Qt::LeftButton);
  }

  void oddInputsGiveASensibleView_data() {
    QTest::addColumn<QString>("catalog");
    QTest::newRow("a single point") << "1\nA 100 200 5\n";
    QTest::newRow("points on one line") << "3\nA 0 5 1\nB 500 5 2\nC 1000 5 3\n";
    QTest::newRow("coordinates of 10^7 m") << "2\nA 10000000 10000000 1\nB 10000000.5 10000000.25 2\n";
  }

  void oddInputsGiveASensibleView() {
    QFETCH(QString, catalog);
    tessarel::test::Windows run;
    tessarel::test::spit("ObCat.txt", catalog.toStdString());
    run.session.fMain.FileNameEdit1.text = "ObCat.txt";
    QTest::mouseClick(run.widget("Button1"), Qt::LeftButton);
    PlanWindow& plan = openPlanFromTheMenu(run);
    PlanCanvas& canvas = plan.canvas();
    const std::size_t points = static_cast<std::size_t>(catalog.left(1).toInt());
    QCOMPARE(canvas.model().marks().size(), points);
    QVERIFY(everyMarkInside(canvas));
    QVERIFY(std::isfinite(canvas.view().metresPerPixel) && canvas.view().metresPerPixel > 0);
    // Each mark answers a click at its own place.
    for (const PlanMark& m : canvas.model().marks()) {
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, at(canvas, m.x, m.y));
      QVERIFY(!plan.clickReport().isEmpty());
    }
    QVERIFY(!canvas.grab().isNull());
  }
};

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
