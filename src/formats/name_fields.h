// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Names cut to their 8-byte field. The readers of the working files take the
// first 8 bytes of a name, so a longer name is cut. A cut that falls inside
// a character of UTF-8 text (a Cyrillic letter takes two bytes) or that
// makes two different long names of one file equal ("Репер1" and "Репер2"
// both become "Репе") would mix points up; the normalisers refuse such a
// file before they write anything over it. Names that stay distinct keep
// their cut.

#include "formats/source_lines.h"

namespace tessarel::name_fields {

// `names` are the names of the user's `file` as it holds them, each with its
// line there. Throws ReadError naming the file, both lines and both names
// (or the one name cut inside a letter).
void refuseMergedNames(const UserFile& file, const MadeLines& names);

}  // namespace tessarel::name_fields
