// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/control_views.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string_view>

#include "base/column_headers.h"
#include "commands/session.h"
#include "qt/busy_cursor.h"
#include "qt/column_header_label.h"
#include "qt/control_widgets.h"
#include "qt/line_pane.h"
#include "qt/mask_edit.h"
#include "qt/picker_widget.h"
#include "qt/utf8.h"

namespace tessarel::qt {
namespace {

// A digest of the first `count` lines: tells whether a pane still begins
// with the lines it showed before.
std::uint64_t digestOf(const LineBlock& lines, std::size_t count) {
  std::uint64_t digest = 14695981039346656037ull;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i)
    digest = (digest ^ std::hash<std::string_view>{}(lines[i])) * 1099511628211ull;
  return digest;
}

void setTextIfDifferent(QLineEdit& edit, const QString& text) {
  if (edit.text() != text) edit.setText(text);
}

void renderPlace(const Widget& control, QWidget& widget) {
  const Place& p = control.place;
  if (p.width > 0 && p.height > 0) {
    const QRect rect(p.left, p.top, p.width, p.height);
    if (widget.geometry() != rect) widget.setGeometry(rect);
    return;
  }
  // A label takes the size of its caption; a given width stays.
  const QSize hint = widget.sizeHint();
  const QRect rect(p.left, p.top, p.width > 0 ? p.width : hint.width(), p.height > 0 ? p.height : hint.height());
  if (widget.geometry() != rect) widget.setGeometry(rect);
}

}  // namespace

ControlViews::ControlViews(Session& session, const std::vector<Widget*>& controls, QWidget& window)
    : QObject(&window), session_(session) {
  views_.reserve(controls.size());
  for (Widget* control : controls) {
    views_.push_back(View{control, createControlWidget(*control, &window), std::nullopt});
    connectEvents(views_.back());
  }
  // Labels lie beneath the panes, fields and buttons, in their own order: a
  // column header that runs on past its pane never covers the pane beside it.
  // The opaque header keeps its place, over the labels it is meant to cover.
  for (auto view = views_.rbegin(); view != views_.rend(); ++view)
    if (view->control->kind == Kind::Label && view->control->look != Look::OpaqueHeader) view->widget->lower();
  render();
}

void ControlViews::connectEvents(View& view) {
  Widget& control = *view.control;
  QWidget* widget = view.widget;
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, [this, &control] { click(control); });
  } else if (auto* picker = qobject_cast<PickerWidget*>(widget)) {
    connect(picker, &PickerWidget::edited, this, [this, &control](const QString& text) { type(control, text); });
    connect(picker, &PickerWidget::picked, this, [this, &control](const QString& name) { type(control, name); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The masked edit's text is its display form, blanks included.
    const bool masked = control.kind == Kind::MaskEdit;
    connect(edit, &QLineEdit::textEdited, this, [this, &control, edit, masked](const QString& text) {
      type(control, masked ? edit->displayText() : text);
    });
  }
}

void ControlViews::click(Widget& control) {
  {
    const BusyCursor busy;
    session_.click(control);
  }
  emit commandRan();
}

void ControlViews::type(Widget& control, const QString& text) {
  session_.type(control, text.toStdString());
  emit commandRan();
}

void ControlViews::render() {
  for (View& view : views_) renderView(view);
  layOutHeaders();
}

void ControlViews::layOutHeaders() {
  for (View& view : views_) {
    auto* label = qobject_cast<ColumnHeaderLabel*>(view.widget);
    const ColumnHeader* header = label ? columnHeaderOf(view.control->name) : nullptr;
    if (!header) continue;
    const qreal origin = view.control->place.left;
    QList<qreal> bars;
    qreal right = 0;
    qreal limit = 0;
    if (auto* pane = qobject_cast<LinePane*>(widget(header->pane))) {
      // Each "|" in the middle of its gap cell; the last caption may run on
      // to the end of the text area.
      for (std::size_t cell : header->gapCells)
        bars.push_back(pane->x() + pane->columnLeft(cell) + pane->cellWidth() / 2 - origin);
      right = pane->x() + pane->columnLeft(header->endCell) - origin;
      limit = pane->x() + pane->textRight() - origin;
    } else if (!header->fields.empty()) {
      // Each "|" where the plain caption puts it, moved into the gap between
      // its two fields when it falls outside.
      const QList<qreal> plain = label->plainBars();
      for (std::size_t i = 0; i + 1 < header->fields.size() && i < static_cast<std::size_t>(plain.size()); ++i) {
        const QWidget* before = widget(header->fields[i]);
        const QWidget* after = widget(header->fields[i + 1]);
        if (!before || !after) break;
        const qreal low = before->x() + before->width() - origin;
        const qreal high = after->x() - origin;
        bars.push_back(high - low < 3 ? (low + high) / 2 : std::clamp(plain[i], low + 1, high - 1));
      }
      const QWidget* last = widget(header->fields.back());
      if (last) right = last->x() + last->width() - origin;
      // As far as the plain caption runs.
      limit = QFontMetricsF(label->font()).horizontalAdvance(label->text());
    }
    if (view.control->place.width > 0) {
      right = std::min<qreal>(right, view.control->place.width);
      limit = std::min<qreal>(limit, view.control->place.width);
    }
    label->setColumns(bars, right, limit);
    renderPlace(*view.control, *label);
  }
}

void ControlViews::renderView(View& view) {
  const Widget& control = *view.control;
  QWidget& widget = *view.widget;

  if (control.kind == Kind::Pane) {
    renderPane(view);
  } else if (auto* picker = qobject_cast<PickerWidget*>(&widget)) {
    setTextIfDifferent(*picker->lineEdit(), fromUtf8(control.text));
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    const QString text = fromUtf8(control.text);
    if (control.kind == Kind::MaskEdit) {
      if (edit->displayText() != text) showMaskedText(*edit, text);
    } else {
      setTextIfDifferent(*edit, text);
    }
  } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    // The OK button keeps the toolkit's own caption.
    if (control.look != Look::OkButton && button->text() != fromUtf8(control.caption))
      button->setText(fromUtf8(control.caption));
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->text() != fromUtf8(control.caption)) label->setText(fromUtf8(control.caption));
  }

  if (widget.isEnabled() != control.enabled) widget.setEnabled(control.enabled);
  if (widget.isHidden() == control.visible) widget.setVisible(control.visible);
  renderPlace(control, widget);
  if (control.kind == Kind::Pane) fitPaneScrollBars(&widget);
}

void ControlViews::renderPane(View& view) {
  const Widget& pane = *view.control;
  if (view.revision == pane.revision) return;
  const bool appended = view.lineCount > 0 && pane.lines.size() > view.lineCount &&
                        digestOf(pane.lines, view.lineCount) == view.digest;
  // A command that only added lines leaves the old ones in front: the pane
  // then shows its end, where the new lines are. A new text shows from its
  // start.
  static_cast<LinePane&>(*view.widget).showLines(appended ? LinePane::View::AtEnd : LinePane::View::FromTop);
  view.revision = pane.revision;
  view.lineCount = pane.lines.size();
  view.digest = digestOf(pane.lines, pane.lines.size());
}

QWidget* ControlViews::widget(std::string_view name) const {
  for (const View& view : views_)
    if (view.control->name == name) return view.widget;
  return nullptr;
}

QWidget* ControlViews::focusTarget(const Widget& control) const {
  for (const View& view : views_)
    if (view.control == &control) return focusWidgetOf(view.widget);
  return nullptr;
}

}  // namespace tessarel::qt
