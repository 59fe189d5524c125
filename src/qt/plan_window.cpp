// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/plan_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "base/errors.h"
#include "base/messages.h"
#include "base/ui.h"
#include "commands/plan_content.h"
#include "commands/session.h"
#include "map/plan_sheet.h"
#include "map/results_stamp.h"
#include "qt/file_dialogs.h"
#include "qt/plan_canvas.h"
#include "qt/plan_print.h"
#include "qt/plan_sheet_writer.h"
#include "qt/plan_window_messages.h"
#include "qt/utf8.h"

namespace tessarel::qt {

PlanWindow::PlanWindow(Session& session, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), session_(session) {
  namespace m = msg::plan;
  setObjectName("fPlan");
  setWindowTitle(fromUtf8(m::kWindowCaption));
  resize(900, 700);

  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  auto* fit = new QPushButton(fromUtf8(m::kFitAll), this);
  fit->setObjectName("fitAll");
  auto* print = new QPushButton(fromUtf8(m::kMenuPrint), this);
  print->setObjectName("print");
  auto* save = new QPushButton(fromUtf8(m::kSaveView), this);
  save->setObjectName("saveView");
  buttons->addWidget(fit);
  buttons->addWidget(print);
  buttons->addWidget(save);
  // The sheets at a scale and paper, on request.
  auto* sheets = new QCheckBox(fromUtf8(m::kSheetGrid), this);
  sheets->setObjectName("sheetGrid");
  sheets->setToolTip(fromUtf8(m::kSheetGridTip));
  auto* sheetScale = new QComboBox(this);
  sheetScale->setObjectName("sheetGridScale");
  for (const char* s : {"1:500", "1:1000", "1:2000", "1:5000"}) sheetScale->addItem(s, s);
  auto* sheetPaper = new QComboBox(this);
  sheetPaper->setObjectName("sheetGridPaper");
  for (const char* p : {"A4", "A4-landscape", "A3", "A3-landscape"}) sheetPaper->addItem(p, p);
  buttons->addSpacing(12);
  buttons->addWidget(sheets);
  buttons->addWidget(sheetScale);
  buttons->addWidget(sheetPaper);
  buttons->addStretch();
  layout->addLayout(buttons);

  canvas_ = new PlanCanvas(this);
  layout->addWidget(canvas_, 1);
  report_ = new QLabel(this);
  report_->setObjectName("clickReport");
  report_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  report_->setMinimumHeight(report_->fontMetrics().height() + 4);
  layout->addWidget(report_);

  const auto showSheets = [this, sheets, sheetScale, sheetPaper] {
    if (!sheets->isChecked()) {
      canvas_->setSheetGrid(std::nullopt);
      return;
    }
    map::SheetOptions options = map::parsePaper(sheetPaper->currentData().toString().toStdString());
    options.scale = map::parseScale(sheetScale->currentData().toString().toStdString());
    // The grid of the sheets "Печать плана…" writes: from the origin last set
    // (checked when it was).
    try {
      options.corner = map::parseGridOrigin(session_.fMain.planGridOrigin);
    } catch (const CommandError&) {
    }
    canvas_->setSheetGrid(options);
  };
  connect(sheets, &QCheckBox::toggled, this, showSheets);
  connect(sheetScale, &QComboBox::currentIndexChanged, this, showSheets);
  connect(sheetPaper, &QComboBox::currentIndexChanged, this, showSheets);
  connect(fit, &QPushButton::clicked, canvas_, &PlanCanvas::fitAll);
  connect(print, &QPushButton::clicked, this, [this, showSheets] {
    printPlanDialog(session_, this, &canvas_->view());
    showSheets();  // from the origin the dialog may have set
  });
  connect(save, &QPushButton::clicked, this, &PlanWindow::saveView);
  connect(canvas_, &PlanCanvas::markClicked, this, [this](std::optional<std::size_t> mark) {
    report_->setText(mark ? fromUtf8(canvas_->model().describe(*mark)) : QString());
  });
}

QString PlanWindow::clickReport() const { return report_->text(); }

void PlanWindow::reload() {
  const std::string stamp = map::resultsStamp();
  // A relief computed anew changes no working file.
  if (stamp == stamp_ && session_.fMain.relief == relief_) return;
  stamp_ = stamp;
  relief_ = session_.fMain.relief;
  // Read errors are shown on the plan itself: this runs after every command,
  // and a message box each time would stand in the user's way.
  try {
    canvas_->setModel(std::make_shared<const map::PlanModel>(planContentOf(session_.fMain)));
  } catch (const std::exception& error) {
    canvas_->setProblem(QString::fromUtf8(error.what()));
  }
  report_->clear();
}

void PlanWindow::showInFront() {
  show();
  raise();
  activateWindow();
}

void PlanWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  reload();
}

void PlanWindow::saveView() {
  const QString path = chooseFileToSave(this, fromUtf8(msg::plan::kSaveView), QStringLiteral("plan.png"),
                                        QStringLiteral("PNG (*.png);;SVG (*.svg)"), Replacing::CommandAsks);
  if (path.isEmpty()) return;
  const std::string file = path.toStdString();
  session_.command([&] {
    session_.fMain.saveDrawnView(file, [&] { return drawPlanView(file, canvas_->model(), canvas_->view()); });
  });
}

}  // namespace tessarel::qt
