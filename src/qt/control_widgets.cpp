// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/control_widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include "base/column_headers.h"
#include "base/tooltips.h"
#include "qt/column_header_label.h"
#include "qt/fonts.h"
#include "qt/line_pane.h"
#include "qt/mask_edit.h"
#include "qt/picker_widget.h"
#include "qt/utf8.h"

namespace tessarel::qt {
namespace {

constexpr int kPaneFontPixels = 11;
constexpr int kSmallFixedPixels = 9;
constexpr int kSectionTitlePixels = 13;
constexpr int kDeliveryButtonPixels = 12;

QWidget* createPane(const Widget& control, QWidget* parent) {
  auto* pane = new LinePane(control, parent);
  pane->setFont(fixedPitchFont(kPaneFontPixels));
  // The selection stays highlighted when the pane loses the focus.
  QPalette palette = pane->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  pane->setPalette(palette);
  return pane;
}

QWidget* createEdit(const Widget& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  if (control.kind == Kind::MaskEdit) {
    edit->setInputMask(kZeroPlaceMask);
  } else if (control.maxLength > 0) {
    edit->setMaxLength(static_cast<int>(control.maxLength));
  }
  if (control.rightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return edit;
}

QWidget* createButton(const Widget& control, QWidget* parent) {
  auto* button = new QPushButton(fromUtf8(control.caption), parent);
  switch (control.look) {
    case Look::ExitPicture:
      button->setIcon(
          QIcon::fromTheme("application-exit", button->style()->standardIcon(QStyle::SP_DialogCloseButton)));
      break;
    case Look::OkButton:
      // The toolkit's own OK button: its caption, its picture, and Enter in
      // the window presses it.
      button->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
      button->setIcon(button->style()->standardIcon(QStyle::SP_DialogOkButton));
      button->setDefault(true);
      break;
    case Look::DeliveryButton:
      button->setFont(serifBoldFont(kDeliveryButtonPixels));
      break;
    case Look::SmallFixed: {
      button->setFont(fixedPitchFont(kSmallFixedPixels));
      QPalette palette = button->palette();
      palette.setColor(QPalette::ButtonText, Qt::black);
      button->setPalette(palette);
      break;
    }
    default:
      break;
  }
  return button;
}

QWidget* createLabel(const Widget& control, QWidget* parent) {
  const bool header = control.window.empty() && columnHeaderOf(control.name);
  QLabel* label = header ? new ColumnHeaderLabel(parent) : new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  // Labels are transparent: a caption that reaches into the line of the
  // label below it is not cut off by that label's background.
  switch (control.look) {
    case Look::SectionTitle:
      label->setFont(serifBoldFont(kSectionTitlePixels));
      break;
    case Look::FixedPitch:
      label->setFont(fixedPitchFont(kPaneFontPixels));
      break;
    case Look::OpaqueHeader: {
      label->setAutoFillBackground(true);
      label->setFont(fixedPitchFont(kPaneFontPixels));
      QPalette palette = label->palette();
      palette.setColor(QPalette::Window, QApplication::palette("QScrollBar").color(QPalette::Mid));
      label->setPalette(palette);
      break;
    }
    default:
      break;
  }
  return label;
}

}  // namespace

QWidget* createControlWidget(const Widget& control, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (control.kind) {
    case Kind::Pane:
      widget = createPane(control, parent);
      break;
    case Kind::Edit:
    case Kind::MaskEdit:
      widget = createEdit(control, parent);
      break;
    case Kind::FilePicker:
      widget = new PickerWidget(PickerWidget::Mode::File, parent);
      break;
    case Kind::DirectoryPicker:
      widget = new PickerWidget(PickerWidget::Mode::Folder, parent);
      break;
    case Kind::Button:
    case Kind::BitBtn:
      widget = createButton(control, parent);
      break;
    case Kind::Label:
      widget = createLabel(control, parent);
      break;
  }
  widget->setObjectName(fromUtf8(control.name));
  // As a paragraph, a long tooltip is broken into lines instead of running
  // off the screen; a short one stays one line.
  const QString tip = control.window.empty() ? fromUtf8(tooltipOf(control.name)) : QString();
  constexpr qsizetype kOneLineTip = 60;
  widget->setToolTip(tip.size() > kOneLineTip ? "<p>" + tip.toHtmlEscaped() + "</p>" : tip);
  return widget;
}

void fitPaneScrollBars(QWidget* pane) {
  auto* area = qobject_cast<LinePane*>(pane);
  if (!area) return;
  const int barHeight = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  const bool strip = area->height() < barHeight + 2 * area->fontMetrics().lineSpacing();
  const Qt::ScrollBarPolicy policy = strip ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
  if (area->verticalScrollBarPolicy() == policy) return;
  area->setVerticalScrollBarPolicy(policy);
  area->setHorizontalScrollBarPolicy(policy);
}

QWidget* focusWidgetOf(QWidget* controlWidget) {
  if (auto* picker = qobject_cast<PickerWidget*>(controlWidget)) return picker->lineEdit();
  return controlWidget;
}

}  // namespace tessarel::qt
