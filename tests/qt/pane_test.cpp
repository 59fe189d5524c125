// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The panes: a line of bytes as cells on the screen, lines broken into rows,
// selecting and copying, the keys that scroll, the view after a command that
// only appended lines, and a listing of 300 000 lines shown at once.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <ctime>

#include "qt/fonts.h"
#include "qt/line_pane.h"
#include "qt/line_text.h"
#include "qt/pane_rows.h"
#include "qt/windows_fixture.h"

using tessarel::Widget;
using tessarel::qt::LinePane;
using tessarel::qt::PaneRows;
using Position = LinePane::Position;

namespace {

Widget paneWith(std::vector<std::string> lines, bool wrap = false) {
  Widget pane;
  pane.kind = tessarel::Kind::Pane;
  pane.wrap = wrap;
  pane.lines = std::move(lines);
  return pane;
}

// A pane of its own in a window with an edit field beside it, to take the
// focus away.
struct Standalone {
  explicit Standalone(std::vector<std::string> lines, bool wrap = false)
      : control(paneWith(std::move(lines), wrap)) {
    auto* layout = new QVBoxLayout(&window);
    pane = new LinePane(control, &window);
    pane->setFont(tessarel::qt::fixedPitchFont(11));
    layout->addWidget(pane);
    layout->addWidget(field = new QLineEdit(&window));
    window.resize(420, 220);
    window.show();
    pane->showLines(LinePane::View::FromTop);
  }

  QPoint pointOf(Position at) const { return pane->cellRect(at).topLeft().toPoint() + QPoint(1, 1); }

  void drag(Position from, Position to) const {
    QTest::mousePress(pane->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(from));
    QMouseEvent move(QEvent::MouseMove, pointOf(to), pane->viewport()->mapToGlobal(pointOf(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane->viewport(), &move);
    QTest::mouseRelease(pane->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(to));
  }

  QString copied() const {
    QApplication::clipboard()->clear();
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }

  Widget control;
  QWidget window;
  LinePane* pane;
  QLineEdit* field;
};

const QString kBadBytes = QString(5, QChar(0xFFFD)) + " 1";

}  // namespace

class PaneTest : public QObject {
  Q_OBJECT

 private slots:
  void aLineAsCells_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("cells");
    QTest::newRow("empty") << QByteArray() << QString() << QString() << 0;
    QTest::newRow("ASCII") << QByteArray("A  1.000") << QString("A  1.000") << QString("A  1.000") << 8;
    QTest::newRow("Cyrillic, a cell a letter")
        << QByteArray("Станций:    4") << QString("Станций:    4") << QString("Станций:    4") << 13;
    // "Пункт" in Windows-1251: every byte is replaced, the rest stays.
    QTest::newRow("not UTF-8") << QByteArray("\xCF\xF3\xED\xEA\xF2 1") << kBadBytes << kBadBytes << 7;
    // A sequence cut at a line's end is not joined with the next line.
    QTest::newRow("cut at the end") << QByteArray("A\xD0") << QString("A\uFFFD") << QString("A\uFFFD") << 2;
    QTest::newRow("cut at the start") << QByteArray("\x9F B") << QString("\uFFFD B") << QString("\uFFFD B") << 3;
    QTest::newRow("overlong and surrogate forms")
        << QByteArray("\xC0\xAF\xED\xA0\x80") << QString(5, QChar(0xFFFD)) << QString(5, QChar(0xFFFD)) << 5;
    QTest::newRow("beyond the BMP: one cell")
        << QByteArray("\xF0\x9F\x98\x80!") << QString::fromUcs4(U"\U0001F600!")
        << QString::fromUcs4(U"\U0001F600!") << 2;
    QTest::newRow("a tab runs to the next stop")
        << QByteArray("A\tB") << QString("A\tB") << QString("A       B") << 9;
    QTest::newRow("a tab at a stop takes eight cells")
        << QByteArray("12345678\tЖ") << QString("12345678\tЖ") << QString("12345678        Ж") << 17;
  }
  void aLineAsCells() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, copied);
    QFETCH(QString, drawn);
    QFETCH(int, cells);
    const std::string_view line(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::u32string decoded = tessarel::qt::cellsOf(line);
    QCOMPARE(int(decoded.size()), cells);
    QCOMPARE(int(tessarel::qt::cellCount(line)), cells);
    QCOMPARE(tessarel::qt::copiedText(decoded), copied);
    QCOMPARE(tessarel::qt::drawnText(decoded), drawn);
  }

  void rowsOfWrappedLines_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowOfCell100");  // the row of cell 100 of the 250-cell line
    // Lines of 0, 5, 41, 42, 106, 107 and 250 cells.
    QTest::newRow("no wrap") << 0 << 7 << 6;
    QTest::newRow("wider than every line") << 1000 << 7 << 6;
    QTest::newRow("106 columns") << 106 << 1 + 1 + 1 + 1 + 1 + 2 + 3 << 7;
    QTest::newRow("41 columns") << 41 << 1 + 1 + 1 + 2 + 3 + 3 + 7 << 11 + 2;
    QTest::newRow("one column") << 1 << 1 + 5 + 41 + 42 + 106 + 107 + 250 << 302 + 100;
  }
  void rowsOfWrappedLines() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, rowOfCell100);
    std::vector<std::string> lines;
    for (std::size_t length : {0, 5, 41, 42, 106, 107, 250}) lines.push_back(std::string(length, 'x'));
    PaneRows layout;
    layout.measure(lines);
    layout.wrapAt(static_cast<std::size_t>(columns));
    QCOMPARE(int(layout.rowCount()), rows);
    QCOMPARE(layout.widest(), std::size_t(250));
    QCOMPARE(int(layout.rowOf(6, 100)), rowOfCell100);
    // The row there holds cell 100 of the last line and goes on to its
    // break or the line's end; the last row ends with the line.
    const PaneRows::Row row = layout.row(static_cast<std::size_t>(rowOfCell100));
    QCOMPARE(row.line, std::size_t(6));
    QVERIFY(row.begin <= 100 && 100 < row.end);
    QCOMPARE(row.end, columns == 0 ? std::size_t(250) : std::min<std::size_t>(250, row.begin + columns));
    QCOMPARE(layout.row(layout.rowCount() - 1).end, std::size_t(250));
    // The empty first line still takes a row.
    QCOMPARE(layout.row(0).line, std::size_t(0));
    QCOMPARE(layout.row(1).line, std::size_t(1));
  }

  void theMainWindowWrapsAtThePaneWidth() {
    tessarel::test::Windows run;
    auto* memo3 = run.widget<LinePane>("Memo3");
    QVERIFY(memo3->wraps());
    // A statement line (99 columns) fits the statement pane; a line of 250
    // goes on in two more rows.
    std::vector<std::string> lines{std::string(99, '-'), std::string(250, '=') + "|"};
    lines.resize(42, "pp1111");
    run.session.fMain.Memo3.setLines(lines);
    run.window.render();
    QCOMPARE(memo3->rowCount(), std::size_t(1 + 3 + 40));
    // As narrow as the catalog pane, the same lines take more rows; the line
    // at the top stays there.
    memo3->verticalScrollBar()->setValue(4);
    QCOMPARE(memo3->positionAt(QPoint(5, 6)), (Position{2, 0}));
    memo3->resize(296, memo3->height());
    QCOMPARE(memo3->rowCount(), std::size_t(3 + 7 + 40));
    QCOMPARE(memo3->positionAt(QPoint(5, 6)), (Position{2, 0}));
  }

  void copyingTheSelection_data() {
    QTest::addColumn<int>("fromLine");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("toLine");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<QString>("copied");
    QTest::newRow("part of a line") << 0 << 2 << 0 << 8 << QString("pp1111");
    QTest::newRow("backwards") << 0 << 8 << 0 << 2 << QString("pp1111");
    QTest::newRow("over lines") << 0 << 9 << 1 << 7 << QString("593718.950\nСтанций");
    QTest::newRow("Cyrillic") << 1 << 0 << 1 << 7 << QString("Станций");
    QTest::newRow("bytes that are not UTF-8") << 2 << 0 << 3 << 0 << kBadBytes + "\n";
    QTest::newRow("a tab is copied whole") << 3 << 0 << 3 << 9 << QString("A\tB");
  }
  void copyingTheSelection() {
    QFETCH(int, fromLine);
    QFETCH(int, fromColumn);
    QFETCH(int, toLine);
    QFETCH(int, toColumn);
    QFETCH(QString, copied);
    Standalone s({"  pp1111 593718.950", "Станций:    4", "\xCF\xF3\xED\xEA\xF2 1", "A\tB"});
    s.drag({std::size_t(fromLine), std::size_t(fromColumn)}, {std::size_t(toLine), std::size_t(toColumn)});
    QVERIFY(s.pane->hasSelection());
    QCOMPARE(s.copied(), copied);
  }

  void selectingAllAndExtendingWithShift() {
    Standalone s({"7", "", "Имя 1.5"});
    QTest::keyClick(s.pane, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(s.copied(), QString("7\n\nИмя 1.5"));

    // A click puts the anchor, shift+click takes the selection from there.
    QTest::mouseClick(s.pane->viewport(), Qt::LeftButton, Qt::NoModifier, s.pointOf({2, 4}));
    QVERIFY(!s.pane->hasSelection());
    QTest::mouseClick(s.pane->viewport(), Qt::LeftButton, Qt::ShiftModifier, s.pointOf({0, 0}));
    QCOMPARE(s.copied(), QString("7\n\nИмя "));
    // A place inside a tab's blanks goes to the nearer end of the tab.
    Standalone tabs({"A\tB"});
    QCOMPARE(tabs.pane->positionAt(tabs.pointOf({0, 3})), (Position{0, 1}));
    QCOMPARE(tabs.pane->positionAt(tabs.pointOf({0, 7})), (Position{0, 8}));
  }

  void theContextMenuCopiesAndSelectsAll() {
    Standalone s({"BazaJKT0", "Helen"});
    std::unique_ptr<QMenu> menu(s.pane->createContextMenu(nullptr));
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QString("Копировать"));
    QVERIFY(!actions[0]->isEnabled());
    QCOMPARE(actions[2]->text(), QString("Выделить все"));
    actions[2]->trigger();

    menu.reset(s.pane->createContextMenu(nullptr));
    QVERIFY(menu->actions()[0]->isEnabled());
    QApplication::clipboard()->clear();
    menu->actions()[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("BazaJKT0\nHelen"));
  }

  void theSelectionStaysPaintedWithoutTheFocus() {
    Standalone s({"BazaJKT0 593500.000", "Helen"});
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.pane->setFocus();
    s.drag({0, 0}, {0, 8});
    s.field->setFocus();
    QVERIFY(!s.pane->hasFocus());

    const QImage image = s.pane->viewport()->grab().toImage();
    // The top pixel row of a cell, above its glyph.
    auto colourAt = [&](Position at) {
      return QColor(image.pixel(s.pane->cellRect(at).topLeft().toPoint() + QPoint(1, 0)));
    };
    const QPalette& palette = s.pane->palette();
    QCOMPARE(colourAt({0, 0}), palette.color(QPalette::Highlight));
    QCOMPARE(colourAt({0, 7}), palette.color(QPalette::Highlight));
    QCOMPARE(colourAt({0, 12}), palette.color(QPalette::Base));
    QCOMPARE(colourAt({1, 0}), palette.color(QPalette::Base));
  }

  void theMainWindowsPanesKeepTheirSelectionColours() {
    tessarel::test::Windows run;
    const QPalette palette = run.widget<LinePane>("Memo1")->palette();
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
             palette.color(QPalette::Active, QPalette::HighlightedText));
  }

  void keysAndTheWheelScroll() {
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back(std::to_string(i) + std::string(200, '.'));
    Standalone s(lines);
    QScrollBar* vertical = s.pane->verticalScrollBar();
    QScrollBar* horizontal = s.pane->horizontalScrollBar();
    QVERIFY(vertical->maximum() > 0 && horizontal->maximum() > 0);
    QTest::keyClick(s.pane, Qt::Key_Down);
    QCOMPARE(vertical->value(), 1);
    QTest::keyClick(s.pane, Qt::Key_PageDown);
    QCOMPARE(vertical->value(), 1 + vertical->pageStep());
    QTest::keyClick(s.pane, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(vertical->value(), vertical->maximum());
    QTest::keyClick(s.pane, Qt::Key_Up);
    QCOMPARE(vertical->value(), vertical->maximum() - 1);
    QTest::keyClick(s.pane, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(vertical->value(), 0);

    QTest::keyClick(s.pane, Qt::Key_Right);
    QCOMPARE(horizontal->value(), 1);
    QTest::keyClick(s.pane, Qt::Key_End);
    QCOMPARE(horizontal->value(), horizontal->maximum());
    QCOMPARE(vertical->value(), 0);
    QTest::keyClick(s.pane, Qt::Key_Home);
    QCOMPARE(horizontal->value(), 0);

    const QPoint inside = s.pane->viewport()->rect().center();
    QWheelEvent wheel(inside, s.pane->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s.pane->viewport(), &wheel);
    QVERIFY(vertical->value() > 0);
  }

  void appendedLinesAreScrolledIntoView() {
    tessarel::test::Windows run;
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    auto* memo3 = run.widget<LinePane>("Memo3");
    QScrollBar* bar = memo3->verticalScrollBar();

    std::vector<std::string> statement(200, "  8   130 26 24   115.732");
    run.session.fMain.Memo3.setLines(statement);
    run.window.render();
    QCOMPARE(bar->value(), 0);

    run.session.fMain.Memo3.add("      Сохраните отчетные файлы и откройте в Word файл PluzLeicaOtch.doc из папки каталога ObCat.txt");
    run.window.render();
    QVERIFY(bar->value() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(memo3->positionAt(QPoint(10, memo3->viewport()->height() - 10)).line, std::size_t(200));

    // A new text of the same length and more starts at the top again.
    statement.assign(300, "  9   130 26 24   115.732");
    run.session.fMain.Memo3.setLines(statement);
    run.window.render();
    QCOMPARE(bar->value(), 0);
    QCOMPARE(memo3->lineText(0), QString("  9   130 26 24   115.732"));
  }

  void aLargePaneIsShownAtOnce() {
    tessarel::test::Windows run;
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    std::vector<std::string> lines;
    lines.reserve(300000);
    for (int i = 0; i < 300000; ++i)
      lines.push_back("pp" + std::to_string(i) + "   593718.950 2324953.470 225.123  130 26 24   115.732  Точка");
    run.session.fMain.Memo3.setLines(std::move(lines));
    auto* memo3 = run.widget<LinePane>("Memo3");

    // Wall time depends on what else the machine runs; the processor time of
    // this process is printed beside it.
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu = std::clock();
    run.window.render();
    const qint64 laidOut = timer.elapsed();
    memo3->viewport()->repaint();
    QApplication::processEvents();
    const qint64 shown = timer.elapsed();
    const long shownCpu = static_cast<long>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
    qDebug().nospace() << "300000 lines: rendered from the model in " << laidOut << " ms, painted and shown after "
                       << shown << " ms (processor " << shownCpu << " ms)";

    QCOMPARE(memo3->lineCount(), std::size_t(300000));
    QCOMPARE(memo3->rowCount(), std::size_t(300000));
    // Only the rows in view were painted: the rows shown in full and the
    // one cut by the bottom edge, not the 300 000 of the model.
    QVERIFY(memo3->rowsPainted() >= memo3->fullRows());
    QVERIFY(memo3->rowsPainted() <= memo3->fullRows() + 1);
    QTest::keyClick(memo3, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(memo3->positionAt(QPoint(10, memo3->viewport()->height() - 10)).line, std::size_t(299999));
    QCOMPARE(memo3->lineText(299999),
             QString("pp299999   593718.950 2324953.470 225.123  130 26 24   115.732  Точка"));
  }
};

QTEST_MAIN(PaneTest)
#include "pane_test.moc"
