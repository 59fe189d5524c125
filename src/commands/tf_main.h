// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The main window: every control with its place, caption and start-up state,
// and one handler per command. The handlers' bodies live with the subsystem
// that owns the command:
//   app/       Button1Click, Button2Click, Button13Click, Button10Click,
//              BitBtn1Click, Button21Click
//   formats/   Button7Click, Button4Click, Button5Click, Edit1Change..Edit4Change,
//              Button8Click, Button14Click, Button15Click, Button18Click,
//              Edit14Change..Edit17Change
//   compute/   Button3Click, Button16Click, Button20Click
//   reports/   Button11Click, Button23Click, Button6Click, Button17Click, Button12Click,
//              Button19Click
// A handler that runs another command as one of its steps calls that handler.
// Errors propagate out of handlers; the dispatch (Session) shows them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/widget.h"

namespace tessarel {

class Ui;
class TfGuide;
namespace exchange {
struct ExportRequest;
}
class TfControl;
class KeptCatalog;

class TfMain {
 public:
  TfMain(Ui& ui, TfGuide& guide);
  TfMain(const TfMain&) = delete;
  TfMain& operator=(const TfMain&) = delete;

  static constexpr int kClientWidth = 1372;
  static constexpr int kClientHeight = 649;
  static const std::string kCaption;

  // --- Controls -------------------------------------------------------------
  Widget FileNameEdit1, FileNameEdit2, FileNameEdit3, DirectoryEdit1;
  Widget Memo1, Memo2, Memo3, Memo4, Memo5;
  Widget Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10, Button11,
      Button12, Button13, Button14, Button15, Button16, Button17, Button18, Button19, Button20, Button21, Button22,
      BitBtn1;
  // Uncovers the particulars panel (the eight particulars can then be edited).
  Widget Button23;
  Widget Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14,
      Edit15, Edit16, Edit17, Edit19, MaskEdit1;
  Widget Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
      Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24,
      Label25, Label26, Label27, Label28, Label29, Label30;

  // Every control, in creation order (later ones are drawn over earlier ones).
  const std::vector<Widget*>& controls() const { return all_; }
  // The control of that name, or nullptr.
  Widget* find(std::string_view name);
  const Widget* find(std::string_view name) const;

  // --- Commands -------------------------------------------------------------
  void Button1Click();   // read the catalog
  void Button2Click();   // read the field-measurement file
  void Button13Click();  // read the task file
  void Button10Click();  // show the guide window
  void Button7Click();   // normalise the catalog
  void Button4Click();   // add a point to the catalog
  void Button5Click();   // delete a point from the catalog
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Button8Click();   // normalise the field-measurement file
  void Button14Click();  // normalise the task file
  void Button15Click();  // add a resection task
  void Button18Click();  // delete a resection task
  void Edit14Change();
  void Edit15Change();
  void Edit16Change();
  void Edit17Change();
  void Button3Click();   // tacheometric survey
  void Button16Click();  // single inverse resections
  void Button20Click();  // export resected stations to the catalog
  void Button11Click();  // restore the pane layout, tell the next steps
  void Button23Click();  // uncover the particulars panel
  void Button6Click();   // printable survey statement
  void Button17Click();  // printable resection statement
  void Button12Click();  // Word-ready copy of the survey statement
  void Button19Click();  // Word-ready copy of the resection statement
  void Button21Click();  // deliver the results, remove the working files
  void BitBtn1Click();   // deliver, remove, end the program

  // --- Commands that take their arguments from a dialog or a runner verb -----
  // "Экспорт результатов…": the results into a CAD or GIS file (exchange/).
  void MenuExportClick(const exchange::ExportRequest& request);
  // "export stakeout FORMAT PATH [LAYER]": the catalog and the computed points
  // (or one layer's: control, stations, survey) as a stake-out file for the
  // instrument (exchange/stakeout.h).
  void MenuStakeoutClick(const std::string& format, const std::string& path, const std::string& layer);
  // "import-points PATH [--order NEZ|ENZ]": coordinates of a CSV, GSI or
  // LandXML file into a catalog beside it, <stem>_catalog.txt
  // (exchange/points_in.h); an existing one is replaced only after yes.
  void MenuImportPointsClick(const std::string& path, bool eastFirst);
  // True when there is something to export: a catalog read, a survey or a
  // resection computed (judged from the working files).
  bool exportAvailable() const;
  // Import of GSI raw data (body in formats/): writes PluzLeicaDat.txt and,
  // with resection set-ups, OluzLeicaDat.txt beside the GSI file and picks
  // them. `stationName` names the measurements before any set-up.
  void MenuImportGsiClick(const std::string& gsiPath, const std::string& stationName);
  // Shows the window "Контроль".
  void MenuControlClick();

  using Handler = void (TfMain::*)();
  // The handler a click on the control runs, or nullptr.
  Handler clickHandler(const Widget& control) const;
  // The handler a change of the control's text runs, or nullptr.
  Handler changeHandler(const Widget& control) const;

  // --- Steps shared by several commands ---------------------------------------
  // Source read steps: refuse a working file picked as the user's file
  // (CommandError), load the picked file into its pane (the pane keeps its
  // lines when the load fails), save the pane to the working copy, lock the
  // picker. False (after `emptyMessage` and the focus change) when the
  // picker is empty. The three below add what their source enables.
  bool readSourceStep(Widget& picker, std::string_view emptyMessage, Widget& pane, std::string_view workingFile);
  bool catalogReadStep();
  bool fieldFileReadStep();
  bool taskFileReadStep();

  // True, after the message and moving the focus to the picker, when the
  // picker names no file.
  bool pickerEmpty(Widget& picker, std::string_view message);

  // The opening of the normalisers and the computations: the picker must name
  // a file, which is copied byte for byte over its working copy. Returns the
  // bytes copied; nothing, after its message, when nothing is picked (the
  // focus then moves to the picker) or when the working copy does not exist
  // afterwards.
  std::optional<std::string> copyPickedToWorking(Widget& picker, std::string_view pickMessage,
                                                 std::string_view workingFile, std::string_view missingMessage);

  // The decimal separator of the user's locale, used to convert numbers typed
  // into entry fields (a point is accepted as well).
  char localeDecimalSeparator = ',';

  Ui& ui;
  TfGuide& fGuide;
  // The window "Контроль" (set by the session; none in a window made alone).
  TfControl* fControl = nullptr;
  // The catalog points the computations read last (see KeptCatalog).
  std::shared_ptr<KeptCatalog> keptCatalog;

 private:
  std::vector<Widget*> all_;
};

}  // namespace tessarel
