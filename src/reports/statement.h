// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The printable statement: a statement body (as the computations write it)
// wrapped in a title, the project particulars, the column header and a
// signature footer.
//
// Statement files are Windows-1251 text. Every text added here is converted
// from UTF-8 first and then padded, so widths count one byte a character;
// the body lines are taken byte for byte.

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace tessarel::reports {

// The eight particulars as the fields hold them: UTF-8, untrimmed.
struct Particulars {
  std::string object;      // Edit6
  std::string location;    // Edit7
  std::string customer;    // Edit8
  std::string contractor;  // Edit9
  std::string contract;    // Edit10
  std::string instrument;  // Edit11, the serial number and year of the instrument
  std::string computedBy;  // Edit12
  std::string checkedBy;   // Edit13
};

// What tells the two statements apart (UTF-8).
struct StatementTitles {
  std::string_view subtitle;
  std::string_view programLine;
};

struct PrintableStatement {
  files::Lines lines;  // Windows-1251
  // Names of the particulars that held characters Windows-1251 lacks; each
  // such character was written as one '?'.
  std::vector<std::string_view> lossyFields;
};

// Lines before the body and after it.
inline constexpr std::size_t kHeaderLines = 11;
inline constexpr std::size_t kFooterLines = 7;

PrintableStatement wrapBody(const files::Lines& body, const Particulars& particulars,
                            const StatementTitles& titles);

// The body held by a statement file: when the file already holds a printable
// statement (its first line is the title line, its eleventh the column
// header), the lines between header and footer; otherwise all its lines.
// So a statement made again is rebuilt from its body, never wrapped twice.
files::Lines bodyOf(const files::Lines& statementFile);

// The version line of the footer: the program's name and version.
std::string versionLine();

}  // namespace tessarel::reports
