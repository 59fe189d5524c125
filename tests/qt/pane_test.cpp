// The panes: the text shown for lines of bytes, a large pane rendered at once,
// the view after a command that only appended lines, the selection kept
// visible without the focus.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "app/session.h"
#include "qt/dialog_free_ui.h"
#include "qt/main_window.h"
#include "qt/pane_text.h"

using tessarel::Control;
using tessarel::Session;
using tessarel::qt::MainWindow;
using tessarel::qt::paneText;

namespace {

Control paneWith(std::vector<std::string> lines) {
  Control pane;
  pane.kind = tessarel::Kind::Pane;
  pane.lines = std::move(lines);
  return pane;
}

}  // namespace

class PaneTest : public QObject {
  Q_OBJECT

 private slots:
  void textOfTheLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no lines") << QStringList{} << QString();
    QTest::newRow("one empty line") << QStringList{""} << QString();
    QTest::newRow("blank lines stay") << QStringList{"7", "", "A  1.000"} << QString("7\n\nA  1.000");
    QTest::newRow("Cyrillic") << QStringList{"Станций:    4"} << QString("Станций:    4");
  }
  void textOfTheLines() {
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);
    std::vector<std::string> bytes;
    for (const QString& line : lines) bytes.push_back(line.toStdString());
    QCOMPARE(paneText(paneWith(bytes)), shown);
  }

  void bytesThatAreNotUtf8ShowAsReplacements() {
    // "Пункт" in Windows-1251, then a valid line: only the bad bytes are replaced.
    const Control pane = paneWith({"\xCF\xF3\xED\xEA\xF2 1", "ok"});
    QCOMPARE(paneText(pane), QString("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD 1\nok"));
    QCOMPARE(pane.lines[0], std::string("\xCF\xF3\xED\xEA\xF2 1"));
  }

  void aLargePaneIsRenderedInOnePiece() {
    tessarel::test::DialogFreeUi ui;
    Session session(ui, ',');
    MainWindow window(session);
    ui.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::vector<std::string> lines;
    lines.reserve(300000);
    for (int i = 0; i < 300000; ++i)
      lines.push_back("pp" + std::to_string(i) + "   593718.950 2324953.470 225.123  130 26 24   115.732");
    session.fMain.Memo3.setLines(std::move(lines));

    QElapsedTimer timer;
    timer.start();
    const QString text = paneText(session.fMain.Memo3);
    const qint64 built = timer.elapsed();
    window.render();
    QApplication::processEvents();
    const qint64 shown = timer.elapsed();
    qDebug().nospace() << "300000 lines: text built in " << built << " ms, pane rendered and painted in " << shown
                       << " ms";

    auto* memo3 = window.findChild<QPlainTextEdit*>("Memo3");
    QCOMPARE(memo3->document()->blockCount(), 300000);
    QCOMPARE(memo3->document()->findBlockByNumber(299999).text(), text.section('\n', -1));
  }

  void appendedLinesAreScrolledIntoView() {
    tessarel::test::DialogFreeUi ui;
    Session session(ui, ',');
    MainWindow window(session);
    ui.attach(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* memo3 = window.findChild<QPlainTextEdit*>("Memo3");
    QScrollBar* bar = memo3->verticalScrollBar();

    std::vector<std::string> statement(200, "  8   130 26 24   115.732");
    session.fMain.Memo3.setLines(statement);
    window.render();
    QApplication::processEvents();
    QCOMPARE(bar->value(), 0);

    session.fMain.Memo3.add("      В рабочей папке откройте в Word файл PluzLeicaOtch.doc");
    window.render();
    QApplication::processEvents();
    QVERIFY(bar->value() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // A new text of the same length and more starts at the top again.
    statement.assign(300, "  9   130 26 24   115.732");
    session.fMain.Memo3.setLines(statement);
    window.render();
    QApplication::processEvents();
    QCOMPARE(bar->value(), 0);
  }

  void selectionStaysHighlightedWithoutTheFocus() {
    tessarel::test::DialogFreeUi ui;
    Session session(ui, ',');
    MainWindow window(session);
    const QPalette palette = window.findChild<QPlainTextEdit*>("Memo1")->palette();
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
             palette.color(QPalette::Active, QPalette::HighlightedText));
  }
};

QTEST_MAIN(PaneTest)
#include "pane_test.moc"
