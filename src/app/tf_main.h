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

#include <string>
#include <string_view>
#include <vector>

#include "app/control.h"

namespace tessarel {

class Ui;
class TfGuide;
namespace exchange {
struct ExportRequest;
}

class TfMain {
 public:
  TfMain(Ui& ui, TfGuide& guide);
  TfMain(const TfMain&) = delete;
  TfMain& operator=(const TfMain&) = delete;

  static constexpr int kClientWidth = 1372;
  static constexpr int kClientHeight = 649;
  static const std::string kCaption;

  // --- Controls -------------------------------------------------------------
  Control FileNameEdit1, FileNameEdit2, FileNameEdit3, DirectoryEdit1;
  Control Memo1, Memo2, Memo3, Memo4, Memo5;
  Control Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10, Button11,
      Button12, Button13, Button14, Button15, Button16, Button17, Button18, Button19, Button20, Button21, Button22,
      BitBtn1;
  // Uncovers the particulars panel (the eight particulars can then be edited).
  Control Button23;
  Control Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14,
      Edit15, Edit16, Edit17, Edit19, MaskEdit1;
  Control Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
      Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24,
      Label25, Label26, Label27, Label28, Label29, Label30;

  // Every control, in creation order (later ones are drawn over earlier ones).
  const std::vector<Control*>& controls() const { return all_; }
  Control* find(std::string_view name) const;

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
  // True when there is something to export: a catalog read, a survey or a
  // resection computed (judged from the working files).
  bool exportAvailable() const;

  using Handler = void (TfMain::*)();
  // The handler a click on the control runs, or nullptr.
  Handler clickHandler(const Control& control) const;
  // The handler a change of the control's text runs, or nullptr.
  Handler changeHandler(const Control& control) const;

  // --- Steps shared by several commands ---------------------------------------
  // Source read steps: load the picked file into its pane, save the pane to the
  // working copy, lock the picker. False (after the message and the focus
  // change) when the picker is empty.
  bool catalogReadStep();
  bool fieldFileReadStep();
  bool taskFileReadStep();

  // True, after the message and moving the focus to the picker, when the
  // picker names no file.
  bool pickerEmpty(Control& picker, std::string_view message);

  // The opening of the normalisers and the computations: the picker must name
  // a file, which is copied byte for byte over its working copy. False, after
  // its message, when nothing is picked (the focus then moves to the picker)
  // or when the working copy does not exist afterwards.
  bool copyPickedToWorking(Control& picker, std::string_view pickMessage, std::string_view workingFile,
                           std::string_view missingMessage);

  // The decimal separator of the user's locale, used to convert numbers typed
  // into entry fields (a point is accepted as well).
  char localeDecimalSeparator = ',';

  Ui& ui;
  TfGuide& fGuide;

 private:
  std::vector<Control*> all_;
};

// Names of the working files, opened in the working directory.
namespace working {
inline constexpr std::string_view kObCat = "ob.cat";
inline constexpr std::string_view kObBak = "ob.bak";
inline constexpr std::string_view kObV = "obv.txt";
inline constexpr std::string_view kTahDat = "Tah_Leica405.dat";
inline constexpr std::string_view kTahBak = "Tah_Leica405.bak";
inline constexpr std::string_view kTahV = "Tah_Leica405_v.dat";
inline constexpr std::string_view kTaheo = "Taheo";
inline constexpr std::string_view kTaheoLst = "Taheo_Leica405.lst";
inline constexpr std::string_view kTaheoDoc = "Taheo_Leica405.doc";
inline constexpr std::string_view kOluzDat = "Oluz_Leica405.dat";
inline constexpr std::string_view kOluzBak = "Oluz_Leica405.bak";
inline constexpr std::string_view kOluzV = "Oluz_Leica405_v.dat";
inline constexpr std::string_view kOluz = "Oluz";
inline constexpr std::string_view kOluzLst = "Oluz_Leica405.lst";
inline constexpr std::string_view kOluzDoc = "Oluz_Leica405.doc";

// The name under which a working file is opened (letter case ignored).
std::string file(std::string_view bare);

// True when `name` is one of the working files above: the same file, or a
// file of that name (letter case ignored) in the working directory.
bool isWorkingFile(const std::string& name);

// A user's file must never be one of the working files, which the commands
// overwrite and the exit deletes: CommandError naming it if it is.
void refuseAsUserFile(const std::string& name);
}  // namespace working

}  // namespace tessarel
