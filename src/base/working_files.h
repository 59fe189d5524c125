// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The working files: the copies and results the commands write in the
// working directory and the exit deletes. Their names ignore letter case.

#include <string>
#include <string_view>

namespace tessarel::working {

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
inline constexpr std::string_view kKontrol = "Kontrol";  // the control report
inline constexpr std::string_view kLinii = "Linii_Leica405.lst";  // the line work from field codes
inline constexpr std::string_view kPribor = "Pribor_Leica405.lst";  // the survey against the instrument's coordinates

// Every working file, what it holds, which commands write and read it, and
// what the exit does with it: deliver it into the report folder under a
// name of the user's, or remove it. The exit goes through the table in its
// order (a failed copy or removal stops it there, keeping the rest); a file
// that does not exist is skipped. The normalisers' scratch files are not
// delivered: a normaliser removes its own when it ends, and the exit
// removes the catalog's when a killed run left it.
struct WorkingFile {
  std::string_view name;
  std::string_view holds;
  std::string_view writtenBy;
  std::string_view readBy;
  std::string_view deliveredAs;  // empty: removed at the exit, not delivered
  // Delivered only when its computation finished it (the count line and the
  // records agree; see finished_list.h), else kept back with a message.
  bool finishedListCheck = false;
  bool scratch = false;  // a normaliser's scratch file, left alone by the exit
};

// clang-format off
inline constexpr WorkingFile kWorkingFiles[] = {
    {kObCat, "the catalog, normalised", "readCatalog, normaliseCatalog", "the computations, export, plan", {}, false, false},
    {kObBak, "the catalog as picked", "normaliseCatalog", "-", {}, false, false},
    {kTahDat, "the field file, normalised", "readFieldFile, normaliseFieldFile", "computeSurvey, export, plan", {}, false, false},
    {kTahBak, "the field file as picked", "normaliseFieldFile", "-", {}, false, false},
    {kOluzDat, "the task file, normalised", "readTaskFile, normaliseTaskFile", "computeResections, export, plan", {}, false, false},
    {kOluzBak, "the task file as picked", "normaliseTaskFile", "-", {}, false, false},
    {kTaheo, "the surveyed points", "computeSurvey", "computeSurvey, export, plan", "PluzLeica.txt", true, false},
    {kOluz, "the resected stations", "computeResections", "stationsIntoCatalog, export, plan", "OluzLeica.txt", true, false},
    {kTaheoLst, "the survey's listing", "computeSurvey, writeSurveyStatement", "copySurveyStatementForWord", {}, false, false},
    {kOluzLst, "the resections' listing", "computeResections, writeResectionStatement", "copyResectionStatementForWord", {}, false, false},
    {kTaheoDoc, "the survey statement", "copySurveyStatementForWord", "-", "PluzLeicaOtch.doc", false, false},
    {kOluzDoc, "the resection statement", "copyResectionStatementForWord", "-", "OluzLeicaOtch.doc", false, false},
    {kKontrol, "the control report", "computeSurvey, computeResections, remakeReport", "showControlReport", "KontrolLeica.txt", false, false},
    {kLinii, "the line work of the survey", "computeSurvey", "-", "PluzLeicaLines.txt", false, false},
    {kPribor, "the survey against the instrument's coordinates", "computeSurvey", "-", "PluzLeicaInstrCheck.txt", false, false},
    {kObV, "scratch", "normaliseCatalog", "normaliseCatalog", {}, false, true},
    {kTahV, "scratch", "normaliseFieldFile", "normaliseFieldFile", {}, false, true},
    {kOluzV, "scratch", "normaliseTaskFile", "normaliseTaskFile", {}, false, true},
};
// clang-format on

// The name under which a working file is opened (letter case ignored).
std::string file(std::string_view bare);

// True when `name` is one of the working files above: the same file, or a
// file of that name (letter case ignored) in the working directory.
bool isWorkingFile(const std::string& name);

// A user's file must never be one of the working files, which the commands
// overwrite and the exit deletes: CommandError naming it if it is.
void refuseAsUserFile(const std::string& name);

}  // namespace tessarel::working
