// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/user_files.h"

#include <array>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/working_files.h"

namespace tessarel::user_files {

std::string_view lookalikeEncoding(std::string_view bytes) {
  if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return "UTF-32 LE";
  if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return "UTF-32 BE";
  if (bytes.starts_with("\xEF\xBB\xBF")) return "UTF-8 с BOM";
  if (bytes.starts_with("\xFF\xFE")) return "UTF-16 LE";
  if (bytes.starts_with("\xFE\xFF")) return "UTF-16 BE";

  // Without a mark: Latin letters, digits and blanks of UTF-16 and UTF-32
  // text carry NUL bytes, and where they stand tells the byte order. Plain
  // text has none, which one fast search tells.
  if (bytes.find('\0') == std::string_view::npos) return {};
  std::array<std::size_t, 4> nulsAt{};  // by position modulo 4
  std::size_t nuls = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\0') continue;
    ++nulsAt[i % 4];
    ++nuls;
  }
  if (nuls == 0) return {};
  const std::size_t units = bytes.size() / 4;
  if (bytes.size() % 4 == 0 && units > 0) {
    if (nulsAt[2] == units && nulsAt[3] == units) return "UTF-32 LE";
    if (nulsAt[0] == units && nulsAt[1] == units) return "UTF-32 BE";
  }
  // Text of UTF-16 has a NUL in at least every fourth byte or so (blanks,
  // digits and the decimal point of every row); a few stray NUL bytes in a
  // text file are no encoding at all.
  if (nuls * 8 < bytes.size()) return "двоичный файл (в нем есть нулевые байты)";
  return nulsAt[1] + nulsAt[3] >= nulsAt[0] + nulsAt[2] ? "UTF-16 LE" : "UTF-16 BE";
}

std::string read(const std::string& name) {
  working::refuseAsUserFile(name);
  std::string bytes = files::readAll(name);
  const std::string_view encoding = lookalikeEncoding(bytes);
  if (!encoding.empty()) throw ReadError(msg::notPlainText(name, encoding));
  return bytes;
}

}  // namespace tessarel::user_files
