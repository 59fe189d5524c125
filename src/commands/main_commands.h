// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The commands of the main window, named for their work, over the window's
// model (TfMain). Each is one function in a file of its own feature in
// src/commands/; the window's names (Button3, Edit14) are bound to them in
// one table (command_table.cpp), which the front ends and the runner's
// scripts use. A command that runs another as one of its steps calls it by
// its name (the survey starts with readCatalog(), normaliseCatalog(),
// normaliseFieldFile()). Errors propagate out of the commands; the dispatch
// (Session) shows them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/tf_main.h"

namespace tessarel {

class Ui;
class TfGuide;
namespace exchange {
struct ExportRequest;
}
struct ReliefRequest;
namespace map {
struct Relief;
class PlanModel;
struct SheetOptions;
struct Particulars;
struct PlanPage;
}
class TfControl;
class KeptCatalog;

class MainCommands : public TfMain {
 public:
  MainCommands(Ui& ui, TfGuide& guide);

  // --- Sources (read_commands.cpp) ----------------------------------------------
  void readCatalog();    // Button1: read the catalog
  void readFieldFile();  // Button2: read the field-measurement file
  void readTaskFile();   // Button13: read the task file
  void showGuide();      // Button10: show the guide window

  // --- The catalog (catalog_commands.cpp) ----------------------------------------
  void normaliseCatalog();    // Button7
  void addCatalogPoint();     // Button4
  void deleteCatalogPoint();  // Button5
  void pointFieldsChanged();  // Edit1..Edit4: enables addCatalogPoint

  // --- The field file and the task file --------------------------------------------
  void normaliseFieldFile();  // Button8 (field_file_commands.cpp)
  void normaliseTaskFile();   // Button14 (task_file_commands.cpp)
  void addTask();             // Button15 (task_editing_commands.cpp)
  void deleteTask();          // Button18
  void taskFieldsChanged();   // Edit14..Edit17: enables addTask

  // --- Computations ------------------------------------------------------------------
  void computeSurvey();        // Button3 (survey_commands.cpp)
  void computeResections();    // Button16 (resection_commands.cpp)
  void stationsIntoCatalog();  // Button20: resected stations into the catalog (catalog_export_commands.cpp)

  // --- Statements and delivery -----------------------------------------------------------
  void restorePaneLayout();              // Button11: restore the panes, tell the next steps
  void showParticulars();                // Button23: uncover the particulars panel
  void writeSurveyStatement();           // Button6 (statement_commands.cpp)
  void writeResectionStatement();        // Button17
  void copySurveyStatementForWord();     // Button12 (word_copy_commands.cpp)
  void copyResectionStatementForWord();  // Button19
  void deliver();                        // Button21: deliver the results, remove the working files
  void deliverAndExit();                 // BitBtn1: deliver, remove, end the program

  // --- Commands that take their arguments from a dialog or a runner verb -----
  // "Экспорт результатов…": the results into a CAD or GIS file (export_commands.cpp).
  void exportResults(const exchange::ExportRequest& request);
  // "export stakeout FORMAT PATH [LAYER]": the catalog and the computed points
  // (or one layer's: control, stations, survey) as a stake-out file for the
  // instrument (exchange/stakeout.h; stakeout_commands.cpp).
  void exportStakeout(const std::string& format, const std::string& path, const std::string& layer);
  // "import-points PATH [--order NEZ|ENZ]": coordinates of a CSV, raw (GSI, SDR33…) or
  // LandXML file into a catalog beside it, <stem>_catalog.txt
  // (exchange/points_in.h; points_in_commands.cpp); an existing one is
  // replaced only after yes.
  void importPoints(const std::string& path, bool eastFirst);
  // True when there is something to export: a catalog read, a survey or a
  // resection computed (judged from the working files).
  bool exportAvailable() const;
  // "Импорт полевых измерений…" (raw_import_commands.cpp): a raw file of any
  // format the registry knows (formats/raw/raw_registry.h) into
  // PluzLeicaDat.txt and, with resection set-ups, OluzLeicaDat.txt beside it,
  // both picked; beside them ObCatImport.txt (its coordinate records),
  // PluzLeicaCodes.txt (codes) and PluzLeicaInstr.txt (the instrument's own
  // coordinates of the sighted points) when the file holds any.
  // `stationName` names the measurements before any set-up.
  void importRaw(const std::string& rawPath, const std::string& stationName);
  // The same import as it was first made for GSI files: the field file and
  // the task file only, and the log of that time (the runner's import-gsi).
  void importGsi(const std::string& gsiPath, const std::string& stationName);
  // "Печать плана…" and the runner's plan verb (plan_commands.cpp): the plan
  // sheets into `path` (.pdf, .png or .svg) at `scale` ("1:500", "fit"; empty
  // for fit) on `paper` ("A3-landscape"; empty for A4), every sheet or the
  // one numbered `sheet` ("3"; empty for all), drawn by `writeSheet`, the
  // front end's painter, which returns the pages it drew and puts the file's
  // bytes into `bytes` (it writes no file: the command writes them, checked,
  // into a staging file renamed over `path`); then what they leave out is
  // told by name. The grid's origin and the heights' decimals are
  // planGridOrigin's and planHeightDecimals.
  using SheetWriter = std::function<std::vector<map::PlanPage>(
      const std::string& path, const map::PlanModel& model, const map::SheetOptions& options,
      const map::Particulars& particulars, std::string& bytes)>;
  void writePlan(const std::string& path, const std::string& scale, const std::string& paper,
                 const std::string& sheet, const SheetWriter& writeSheet);
  void writePlan(const std::string& path, const map::SheetOptions& options, const SheetWriter& writeSheet);
  // The plan window's "save the view": the picture drawn by the front end
  // (`draw` gives the file's bytes, or throws), then the same steps as a
  // plan: the target checked, one question, a staged write and a rename.
  void saveDrawnView(const std::string& path, const std::function<std::string()>& draw);
  // The plan's title block fields that no window field holds, as the user
  // last typed them in "Печать плана…".
  std::string planCoordinateSystem, planHeightSystem;
  // The plan's sheet grid origin as typed ("X Y" of a sheet's south-west
  // corner; empty: corners at round coordinates) and the decimals of the
  // heights in its labels (2 or 3), as the user last set them.
  std::string planGridOrigin;
  int planHeightDecimals = 2;
  // Shows the window "Контроль".
  void showControlReport();
  // "Рельеф…" and the runner's relief verb: the terrain model and contours
  // of the run's points (relief_command.cpp).
  void computeRelief(const ReliefRequest& request);

  using Handler = void (MainCommands::*)();
  // The command a click on the widget runs, or nullptr (command_table.cpp).
  Handler clickHandler(const Widget& control) const;
  // The command a change of the widget's text runs, or nullptr.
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
  // The relief computed last in this run; nullptr before one (or after one
  // that had too few points). The export adds its layers, the plan draws it.
  std::shared_ptr<const map::Relief> relief;

 private:
  void importRawFile(const std::string& rawPath, const std::string& stationName, bool allOutputs);
};

}  // namespace tessarel
