// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Reading the files the user picks. Before a command reads a picked file it
// makes sure the file is one the program may take: not one of its own
// working files, a regular file (after following symbolic links), and plain
// 8-bit text. A file saved as UTF-16 or UTF-32, or with a byte-order mark,
// is refused with its name and the encoding it looks like, untouched.

#include <string>
#include <string_view>

namespace tessarel::user_files {

// The encoding the bytes look like when they are not plain 8-bit text:
// "UTF-8 с BOM", "UTF-16 LE", "UTF-16 BE", "UTF-32 LE", "UTF-32 BE" by a
// byte-order mark, or, without one, by where NUL bytes stand; an empty view
// for text without a mark and without NUL bytes.
std::string_view lookalikeEncoding(std::string_view bytes);

// The bytes of a picked file. Throws CommandError when it is a working file,
// FileError when it is missing, not a regular file or unreadable, and
// ReadError when it is not plain 8-bit text; each names the file.
std::string read(const std::string& name);

}  // namespace tessarel::user_files
