// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The main window as it is drawn, in three layouts: at start, after the test
// example is computed, and with the particulars panel uncovered. In each:
// every "|" of a column header stands in the gap between the two columns (of
// the pane's fixed-pitch cells, or of the entry fields) it separates, and
// each column's caption over its own column; no control covers another
// (but for the particulars panel, which the statement panes cover at start);
// every caption fits its control. With TESSAREL_SCREENSHOTS naming a folder,
// the three layouts are saved there as PNG files for a person to look at.

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>
#include <filesystem>
#include <optional>
#include <sstream>

#include "qt/column_header_label.h"
#include "qt/line_pane.h"
#include "qt/windows_fixture.h"

using tessarel::qt::ColumnHeaderLabel;
using tessarel::qt::LinePane;

namespace {

using Pieces = QList<ColumnHeaderLabel::Piece>;

// The headers over panes, with the cells of their gaps taken from the fixed
// fields of the files the panes show, and the word count of a row of them.
struct PaneHeader {
  const char* label;
  const char* pane;
  std::vector<std::size_t> gapCells;
  std::size_t rowCells;  // the length of a row whose values fit their fields
  std::size_t rowWords;
};
const PaneHeader kPaneHeaders[] = {
    // name 8 | X 11 | Y 12 | H 8
    {"Label4", "Memo1", {8, 19, 31}, 39, 4},
    // name 8 | ГУ 4 3 3 | slope 10 | target 8 | ВУ 4 3 3
    {"Label5", "Memo2", {8, 18, 28, 36}, 46, 9},
    {"Label21", "Memo4", {8, 18, 28, 36}, 46, 9},
    // name 8 | ГУ 4 3 3 | slope 10 | target 7 | ВУ 5 4 4 | Sg 10 | dh 8 | X 12 | Y 12 | H 9
    {"Label6", "Memo3", {8, 18, 28, 35, 48, 58, 66, 78, 90}, 99, 14},
};

struct FieldHeader {
  const char* label;
  std::vector<const char*> fields;
};
const FieldHeader kFieldHeaders[] = {
    {"Label8", {"Edit1", "Edit2", "Edit3", "Edit4"}},
    {"Label25", {"Edit16", "Edit17", "MaskEdit1"}},
};

// The controls of the particulars panel, which the statement panes and the
// opaque column header cover as the window opens.
const QSet<QString> kPanel = {"Label9",  "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                              "Label16", "Label17", "Label18", "Label19", "Edit6",   "Edit7",   "Edit8",
                              "Edit9",   "Edit10",  "Edit11",  "Edit12",  "Edit13",  "Button11"};

std::size_t wordCount(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::size_t count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

struct Run : tessarel::test::Windows {
  ColumnHeaderLabel* header(const char* name) const { return widget<ColumnHeaderLabel>(name); }

  // The x in the window of the middle of each "|" of a header, and its captions.
  QList<qreal> bars(const char* name) const {
    QList<qreal> xs;
    for (const auto& piece : header(name)->pieces())
      if (piece.text == "|") xs.push_back(header(name)->x() + piece.box.center().x());
    return xs;
  }
  Pieces captions(const char* name) const {
    Pieces found;
    for (const auto& piece : header(name)->pieces())
      if (piece.text != "|") found.push_back(piece);
    return found;
  }

  void computeTheTestExample() {
    auto& guideWindow = session.fGuide;
    std::filesystem::create_directory("data");
    guideWindow.DirectoryEdit1.text = "data";
    session.click(guideWindow.Button6);
    auto& main = session.fMain;
    main.FileNameEdit1.text = "data/ObCat.txt";
    main.FileNameEdit2.text = "data/PluzLeicaDat.txt";
    main.FileNameEdit3.text = "data/OluzLeicaDat.txt";
    session.click(main.Button3);
    session.click(main.Button16);
    window.render();
  }

  void save(const char* name) {
    const QString folder = qEnvironmentVariable("TESSAREL_SCREENSHOTS");
    if (!folder.isEmpty()) QVERIFY(window.grab().save(QDir(folder).filePath(name)));
  }
};

// Whether the label's picture has ink in the column of pixels at x
// (label coordinates) over most of the text's height.
bool inkedColumn(const QImage& image, const QRectF& box, qreal x) {
  const int column = static_cast<int>(x);
  int inked = 0;
  for (int y = static_cast<int>(box.top()); y < static_cast<int>(box.bottom()) && y < image.height(); ++y)
    for (int dx = -1; dx <= 1; ++dx)
      if (column + dx >= 0 && column + dx < image.width() && qGray(image.pixel(column + dx, y)) < 170) {
        ++inked;
        break;
      }
  return inked >= box.height() / 2;
}

// A laid-out header shows its whole caption, inside the label, readable, and
// paints a "|" where it says.
void checkHeaderDrawn(const Run& run, const char* name) {
  ColumnHeaderLabel* label = run.header(name);
  const Pieces pieces = label->pieces();
  QVERIFY2(!pieces.isEmpty(), name);
  QStringList texts;
  for (const auto& piece : pieces) texts.push_back(piece.text);
  QStringList words;
  for (const QString& part : label->text().split(u'|')) words.push_back(part.trimmed());
  words.removeAll(QString());
  QCOMPARE(texts.filter(QRegularExpression("[^|]")), words);

  const QImage image = label->grab().toImage();
  const QRectF inside(0, 0, label->width(), label->height());
  for (const auto& piece : pieces) {
    QVERIFY2(inside.contains(piece.box), qPrintable(QString(name) + " " + piece.text));
    QVERIFY2(piece.scale >= 0.55, qPrintable(QString(name) + " " + piece.text));
    if (piece.text == "|") QVERIFY2(inkedColumn(image, piece.box, piece.box.center().x()), name);
  }
}

void checkPaneHeaders(const Run& run, bool withData) {
  for (const PaneHeader& h : kPaneHeaders) {
    checkHeaderDrawn(run, h.label);
    const QList<qreal> bars = run.bars(h.label);
    QCOMPARE(static_cast<std::size_t>(bars.size()), h.gapCells.size());
    auto* pane = run.widget<LinePane>(h.pane);
    const tessarel::LineBlock& lines = run.session.fMain.find(h.pane)->lines;
    // The cells of the gaps: in the data rows, where they are blank; before
    // any data, in the pane's first row.
    std::size_t rows = 0;
    for (std::size_t line = 0; line < (withData ? lines.size() : 1); ++line) {
      if (withData && (lines[line].size() != h.rowCells || wordCount(lines[line]) != h.rowWords)) continue;
      ++rows;
      const QRectF first = pane->cellRect({line, 0});
      for (std::size_t i = 0; i < h.gapCells.size(); ++i) {
        const std::size_t cell = h.gapCells[i];
        if (withData) QVERIFY2(lines[line][cell] == ' ', qPrintable(QString("%1 line %2").arg(h.pane).arg(line)));
        const QRectF rect = pane->cellRect({line, cell});
        QCOMPARE(rect.top(), first.top());  // the row is not broken
        const qreal left = pane->viewport()->mapTo(&run.window, QPoint(0, 0)).x() + rect.left();
        QVERIFY2(bars[i] > left && bars[i] < left + rect.width(),
                 qPrintable(QString("%1: | %2 at %3, gap cell %4 at %5..%6")
                                .arg(h.label)
                                .arg(i)
                                .arg(bars[i])
                                .arg(cell)
                                .arg(left)
                                .arg(left + rect.width())));
      }
    }
    QVERIFY2(rows > 0, h.pane);
    // Every caption between the two "|" of its column.
    const Pieces captions = run.captions(h.label);
    QCOMPARE(captions.size(), bars.size() + 1);
    for (qsizetype i = 0; i < captions.size(); ++i) {
      const QRectF box = captions[i].box.translated(run.header(h.label)->x(), 0);
      if (i > 0) QVERIFY2(box.left() > bars[i - 1], qPrintable(captions[i].text));
      if (i < bars.size()) QVERIFY2(box.right() < bars[i], qPrintable(captions[i].text));
    }
  }
  // The header over the reflector field repeats the one over Memo4 at the same places.
  QCOMPARE(run.widget("Label24")->x(), run.widget("Label21")->x());
  QCOMPARE(run.bars("Label24"), run.bars("Label21"));
}

void checkFieldHeaders(const Run& run) {
  for (const FieldHeader& h : kFieldHeaders) {
    checkHeaderDrawn(run, h.label);
    const QList<qreal> bars = run.bars(h.label);
    QCOMPARE(static_cast<std::size_t>(bars.size()), h.fields.size() - 1);
    const Pieces captions = run.captions(h.label);
    QCOMPARE(static_cast<std::size_t>(captions.size()), h.fields.size());
    for (std::size_t i = 0; i < h.fields.size(); ++i) {
      const QRect field = run.widget(h.fields[i])->geometry();
      if (i + 1 < h.fields.size()) {
        const QRect next = run.widget(h.fields[i + 1])->geometry();
        QVERIFY2(bars[i] >= field.x() + field.width() && bars[i] <= next.x(), h.label);
      }
      // A caption over its own field and over no other.
      const QRectF box = captions[i].box.translated(run.header(h.label)->x(), 0);
      for (std::size_t j = 0; j < h.fields.size(); ++j) {
        const QRect other = run.widget(h.fields[j])->geometry();
        const bool over = box.left() < other.x() + other.width() && other.x() < box.right();
        QVERIFY2(over == (i == j),
                 qPrintable(QString("%1: %2 over %3").arg(h.label, captions[i].text, h.fields[j])));
      }
    }
  }
}

// The ink of a text drawn with its left end at x and its baseline at y.
QRectF inkOf(const QFontMetricsF& metrics, const QString& text, qreal x, qreal baseline, qreal scale = 1) {
  const QRectF tight = metrics.tightBoundingRect(text);
  return {x + tight.left() * scale, baseline + tight.top(), tight.width() * scale, tight.height()};
}

// The ink of a label's caption in the window (a plain label draws it
// vertically centred), or nothing for another widget.
std::optional<QRectF> labelInk(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label) return std::nullopt;
  const QFontMetricsF metrics(label->font());
  const qreal baseline = label->y() + (label->height() - metrics.height()) / 2 + metrics.ascent();
  auto* header = qobject_cast<ColumnHeaderLabel*>(label);
  if (!header) return inkOf(metrics, label->text(), label->x() + label->contentsRect().left(), baseline);
  QRectF ink;
  for (const auto& piece : header->pieces())
    ink |= inkOf(metrics, piece.text, label->x() + piece.box.left(),
                 label->y() + piece.box.top() + metrics.ascent(), piece.scale);
  return ink;
}

// No two shown controls overlap: no caption runs into another control or
// caption, no field, button or pane lies over another. Labels lie beneath
// the others, so only their captions count there. The panel may lie under
// the panes at start.
void checkNothingCovered(const Run& run, bool panelCovered) {
  QStringList overlaps;
  const auto children = run.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < children.size(); ++i) {
    for (qsizetype j = i + 1; j < children.size(); ++j) {
      QWidget* a = children[i];
      QWidget* b = children[j];
      if (!a->isVisible() || !b->isVisible()) continue;
      if (panelCovered && (kPanel.contains(a->objectName()) || kPanel.contains(b->objectName()))) continue;
      const std::optional<QRectF> inkA = labelInk(a), inkB = labelInk(b);
      // A transparent label covers nothing with its place, an opaque one does.
      const QRectF placeA = inkA && !a->autoFillBackground() ? *inkA : a->geometry();
      const QRectF placeB = inkB && !b->autoFillBackground() ? *inkB : b->geometry();
      bool overlap = false;
      if (inkA && inkB)
        overlap = inkA->intersects(placeB) || inkB->intersects(placeA);
      else if (inkA || inkB)
        overlap = (inkA ? *inkA : *inkB).intersects(inkA ? placeB : placeA);
      else
        overlap = placeA.intersects(placeB);
      if (overlap) overlaps.push_back(a->objectName() + "/" + b->objectName());
    }
  }
  QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(", ")));
}

// Every caption of a label or button, and every default text of a field,
// fits in its control.
void checkCaptionsFit(const Run& run, bool panelShown) {
  QStringList cut;
  for (QWidget* widget : run.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!widget->isVisible() || (!panelShown && kPanel.contains(widget->objectName()))) continue;
    const QFontMetricsF metrics(widget->font());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      const qreal icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      if (metrics.horizontalAdvance(button->text()) + icon > button->width() - 4)
        cut.push_back(button->objectName());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
      const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
      if (metrics.horizontalAdvance(edit->displayText()) > contents.width() - 4) cut.push_back(edit->objectName());
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !qobject_cast<ColumnHeaderLabel*>(label)) {
      if (metrics.horizontalAdvance(label->text()) > label->width()) cut.push_back(label->objectName());
    }
  }
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void atStart() {
    Run run;
    run.save("start.png");
    checkPaneHeaders(run, false);
    checkFieldHeaders(run);
    checkNothingCovered(run, true);
    checkCaptionsFit(run, false);
  }

  void afterTheTestExampleIsComputed() {
    Run run;
    run.computeTheTestExample();
    QVERIFY(run.session.fMain.Button6.enabled && run.session.fMain.Button17.enabled);
    run.save("computed.png");
    checkPaneHeaders(run, true);
    checkFieldHeaders(run);
    checkNothingCovered(run, true);
    checkCaptionsFit(run, false);
  }

  void withTheParticularsUncovered() {
    Run run;
    run.computeTheTestExample();
    QTest::mouseClick(run.widget("Button23"), Qt::LeftButton);
    run.save("particulars.png");
    for (const QString& name : kPanel) QVERIFY2(run.widget(qPrintable(name))->isVisible(), qPrintable(name));
    checkPaneHeaders(run, true);
    checkNothingCovered(run, false);
    checkCaptionsFit(run, true);
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
