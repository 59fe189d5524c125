// The panes: the text shown for lines of bytes, a large pane rendered at once,
// the view after a command that only appended lines, the selection kept
// visible without the focus.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <ctime>

#include "qt/pane_text.h"
#include "qt/windows_fixture.h"

using tessarel::Control;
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
    // A sequence cut at a line's end is not joined with the next line's bytes
    // ("\xD0\x9F" would be "П").
    QCOMPARE(paneText(paneWith({"A\xD0", "\x9F B"})), QString("A\uFFFD\n\uFFFD B"));
  }

  void aLargePaneIsRenderedInOnePiece() {
    tessarel::test::Windows run;
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));

    std::vector<std::string> lines;
    lines.reserve(300000);
    for (int i = 0; i < 300000; ++i)
      lines.push_back("pp" + std::to_string(i) + "   593718.950 2324953.470 225.123  130 26 24   115.732");
    run.session.fMain.Memo3.setLines(std::move(lines));

    // Wall time depends on what else the machine runs; the processor time of
    // this process is printed beside it.
    QElapsedTimer timer;
    timer.start();
    std::clock_t cpu = std::clock();
    const QString text = paneText(run.session.fMain.Memo3);
    const qint64 built = timer.restart();
    const long builtCpu = static_cast<long>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
    cpu = std::clock();
    run.window.render();
    QApplication::processEvents();
    const qint64 shown = timer.elapsed();
    const long shownCpu = static_cast<long>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
    qDebug().nospace() << "300000 lines: pane text built in " << built << " ms (processor " << builtCpu
                       << " ms); pane rendered from the model and painted in " << shown << " ms (processor "
                       << shownCpu << " ms)";

    auto* memo3 = run.widget<QPlainTextEdit>("Memo3");
    QCOMPARE(memo3->document()->blockCount(), 300000);
    QCOMPARE(memo3->document()->findBlockByNumber(299999).text(), text.section('\n', -1));
  }

  void appendedLinesAreScrolledIntoView() {
    tessarel::test::Windows run;
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    auto* memo3 = run.widget<QPlainTextEdit>("Memo3");
    QScrollBar* bar = memo3->verticalScrollBar();

    std::vector<std::string> statement(200, "  8   130 26 24   115.732");
    run.session.fMain.Memo3.setLines(statement);
    run.window.render();
    QApplication::processEvents();
    QCOMPARE(bar->value(), 0);

    run.session.fMain.Memo3.add("      В рабочей папке откройте в Word файл PluzLeicaOtch.doc");
    run.window.render();
    QApplication::processEvents();
    QVERIFY(bar->value() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // A new text of the same length and more starts at the top again.
    statement.assign(300, "  9   130 26 24   115.732");
    run.session.fMain.Memo3.setLines(statement);
    run.window.render();
    QApplication::processEvents();
    QCOMPARE(bar->value(), 0);
  }

  void selectionStaysHighlightedWithoutTheFocus() {
    tessarel::test::Windows run;
    const QPalette palette = run.widget<QPlainTextEdit>("Memo1")->palette();
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
             palette.color(QPalette::Active, QPalette::HighlightedText));
  }
};

QTEST_MAIN(PaneTest)
#include "pane_test.moc"
