// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The raw formats the import reads, in one table. A format is a reader in a
// file of its own (formats/raw/<name>_reader.h) and one row here: its name,
// its title and file patterns for the file dialog, a detector and a reader.
//
// The format of a file is found by its content, never by its extension:
// every detector looks at the start of the bytes, and exactly one must
// accept them. A file that none accepts is refused with the list of the
// formats tried; a file that two accept is a fault of the table (the test
// of the registry runs every detector over every sample).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

struct FormatRow {
  std::string_view name;      // said in the log: "GSI"
  std::string_view title;     // shown in the file dialog: "Leica GSI-8/GSI-16"
  std::string_view patterns;  // the file dialog's patterns: "*.gsi *.GSI"
  // True when the bytes look like this format: decided from their first
  // lines, without reading the whole file. Never throws.
  bool (*detect)(std::string_view bytes);
  // The records of the file; throws ReadError naming `fileName`, the line
  // and the record it cannot understand.
  RawFile (*read)(std::string_view bytes, std::string_view fileName);
};

// Every format, in the order they are tried and listed.
std::span<const FormatRow> formats();

// The formats whose detector accepts the bytes.
std::vector<const FormatRow*> accepting(std::string_view bytes);

// The one format of the bytes. Throws ReadError naming `fileName` when the
// bytes are not plain 8-bit text (UTF-16, UTF-32, a byte-order mark, binary)
// or when no format accepts them, listing the formats tried; throws
// std::logic_error when two formats accept them (a fault of the table).
const FormatRow& formatOf(std::string_view bytes, std::string_view fileName);

// The records of a file in whichever format it is written (formatOf, then
// that format's reader); RawFile::format names the format.
RawFile readRaw(std::string_view bytes, std::string_view fileName);

// The file dialog's filter: all formats together, each format, all files.
std::string dialogFilter();

}  // namespace tessarel::raw
