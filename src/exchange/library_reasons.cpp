// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/library_reasons.h"

#include <cpl_error.h>

#include <algorithm>
#include <cctype>

#include "base/quote.h"
#include "exchange/exchange_messages.h"

namespace tessarel::exchange {
namespace {

bool mentions(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

bool mentionsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) { return mentions(text, part); });
}

}  // namespace

std::string libraryReason(int number, std::string_view text) {
  // The full disk first: SQLite and the file writers report it with their
  // own words under a file error number.
  if (mentionsAny(text, {"disk is full", "no space left", "not enough space", "disk full"}))
    return std::string(msg::kLibraryDiskFull);
  if (number == CPLE_NoWriteAccess ||
      mentionsAny(text, {"permission denied", "allow_file_access", "access denied", "read-only", "readonly"}))
    return std::string(msg::kLibraryNoAccess);
  if (mentionsAny(text, {"crs not found", "not recognized as a supported", "unrecognized format", "unknown crs",
                         "no such crs", "not found in database", "unknown projection", "unknown datum",
                         "unknown ellipsoid", "unrecognised", "unrecognized"}))
    return std::string(msg::kLibraryCrsUnknown);
  if (number == CPLE_IllegalArg ||
      mentionsAny(text, {"invalid", "illegal", "unknown parameter", "missing parameter", "out of range"}))
    return std::string(msg::kLibraryInvalidParameter);
  return msg::libraryFailed(quoted(text));
}

}  // namespace tessarel::exchange
