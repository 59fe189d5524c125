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

// The name under which a working file is opened (letter case ignored).
std::string file(std::string_view bare);

// True when `name` is one of the working files above: the same file, or a
// file of that name (letter case ignored) in the working directory.
bool isWorkingFile(const std::string& name);

// A user's file must never be one of the working files, which the commands
// overwrite and the exit deletes: CommandError naming it if it is.
void refuseAsUserFile(const std::string& name);

}  // namespace tessarel::working
