// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// GSI raw data turned into the field file and the task file in one step: the
// GSI reader (gsi_reader.h) and the import's writers (raw_import.h).

#include <string_view>

#include "formats/raw/raw_import.h"

namespace tessarel::gsi {

using ImportResult = raw::ImportResult;

// Converts the bytes of a GSI file. `fileName` names it in messages;
// `stationName` names the measurements recorded before any set-up: 1 to 8
// printable ASCII characters without blanks, else CommandError. A word,
// block or name the reader cannot take is a ReadError naming the file, the
// line and the word; a file without measurements is a CommandError.
ImportResult importGsi(std::string_view bytes, std::string_view fileName, std::string_view stationName);

}  // namespace tessarel::gsi
