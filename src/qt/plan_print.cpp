// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "qt/plan_print.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSettings>
#include <string>

#include "base/messages.h"
#include "base/ui.h"
#include "commands/session.h"
#include "map/plan_sheet.h"
#include "qt/file_dialogs.h"
#include "qt/plan_sheet_writer.h"
#include "qt/utf8.h"

namespace tessarel::qt {
namespace {

const QString kCoordinateSystemKey = QStringLiteral("plan/coordinateSystem");
const QString kHeightSystemKey = QStringLiteral("plan/heightSystem");
const QString kGridOriginKey = QStringLiteral("plan/gridOrigin");
const QString kHeightDecimalsKey = QStringLiteral("plan/heightDecimals");

}  // namespace

void printPlanDialog(Session& session, QWidget* parent, const map::PlanViewport* view) {
  namespace m = msg::plan;
  QDialog dialog(parent);
  dialog.setWindowTitle(fromUtf8(m::kMenuPrint));
  auto* form = new QFormLayout(&dialog);

  auto* paper = new QComboBox(&dialog);
  paper->setObjectName("paper");
  const char* orientationName[] = {m::kPortrait, m::kLandscape};
  for (const char* size : {"A4", "A3"})
    for (int landscape = 0; landscape < 2; ++landscape)
      paper->addItem(QString::fromLatin1(size) + ", " + fromUtf8(orientationName[landscape]),
                     QString::fromLatin1(size) + (landscape ? "-landscape" : "-portrait"));
  form->addRow(fromUtf8(m::kPaper), paper);

  auto* scale = new QComboBox(&dialog);
  scale->setObjectName("scale");
  for (const char* s : {"1:500", "1:1000", "1:2000", "1:5000"}) scale->addItem(s, s);
  scale->addItem(fromUtf8(m::kFit), "fit");
  scale->setCurrentIndex(1);
  form->addRow(fromUtf8(m::kScale), scale);

  // All sheets; with the window's view, the sheet under its centre or a page
  // centred where the view is.
  auto* sheets = new QComboBox(&dialog);
  sheets->setObjectName("sheets");
  sheets->addItem(fromUtf8(m::kAllSheets), static_cast<int>(map::SheetChoice::All));
  if (view) {
    sheets->addItem(fromUtf8(m::kSheetAtCentre), static_cast<int>(map::SheetChoice::At));
    sheets->addItem(fromUtf8(m::kAsTheWindowShows), static_cast<int>(map::SheetChoice::Centred));
  }
  form->addRow(fromUtf8(m::kSheets), sheets);

  // The sheet grid's origin and the heights' decimals, kept for the next run.
  QSettings settings;
  auto* origin = new QLineEdit(settings.value(kGridOriginKey).toString(), &dialog);
  origin->setObjectName("gridOrigin");
  origin->setToolTip(fromUtf8(m::kGridOriginTip));
  form->addRow(fromUtf8(m::kGridOrigin), origin);
  auto* decimals = new QComboBox(&dialog);
  decimals->setObjectName("heightDecimals");
  decimals->addItem(QStringLiteral("2"), 2);
  decimals->addItem(QStringLiteral("3"), 3);
  decimals->setCurrentIndex(settings.value(kHeightDecimalsKey, 2).toInt() == 3 ? 1 : 0);
  form->addRow(fromUtf8(m::kHeightDecimals), decimals);

  // The title block's coordinate and height systems, kept for the next run.
  auto* coordinates = new QLineEdit(settings.value(kCoordinateSystemKey).toString(), &dialog);
  coordinates->setObjectName("coordinateSystem");
  form->addRow(fromUtf8(m::kCoordinateSystem), coordinates);
  auto* heights = new QLineEdit(settings.value(kHeightSystemKey).toString(), &dialog);
  heights->setObjectName("heightSystem");
  form->addRow(fromUtf8(m::kHeightSystem), heights);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return;

  const QString path = chooseFileToSave(parent, fromUtf8(m::kMenuPrint), QStringLiteral("plan.pdf"),
                                        QStringLiteral("PDF (*.pdf)"), Replacing::CommandAsks);
  if (path.isEmpty()) return;
  const std::string file = path.toStdString();
  const std::string paperText = paper->currentData().toString().toStdString();
  const std::string scaleText = scale->currentData().toString().toStdString();
  settings.setValue(kCoordinateSystemKey, coordinates->text());
  settings.setValue(kHeightSystemKey, heights->text());
  settings.setValue(kGridOriginKey, origin->text());
  settings.setValue(kHeightDecimalsKey, decimals->currentData().toInt());
  session.fMain.planCoordinateSystem = coordinates->text().toStdString();
  session.fMain.planHeightSystem = heights->text().toStdString();
  session.fMain.planHeightDecimals = decimals->currentData().toInt();
  const auto choice = static_cast<map::SheetChoice>(sheets->currentData().toInt());
  const std::string originText = origin->text().toStdString();
  session.command([&] {
    map::SheetOptions options =
        map::sheetOptionsOf(paperText, scaleText, originText, session.fMain.planHeightDecimals);
    session.fMain.planGridOrigin = originText;
    options.choice = choice;
    if (view) options.at = {view->centreX, view->centreY};
    session.fMain.writePlan(file, options, writePlanSheet);
  });
}

}  // namespace tessarel::qt
