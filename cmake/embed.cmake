# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Turns every file of DATA_DIR into a byte array in one generated source file.
# Each file becomes an entry of tessarel::embedded::files(), keyed by its name.
file(GLOB files RELATIVE ${DATA_DIR} ${DATA_DIR}/*)
list(SORT files)
set(body "// Generated from src/commands/data; do not edit.\n#include \"commands/embedded_data.h\"\n\nnamespace tessarel::embedded {\nnamespace {\n")
set(index 0)
set(entries "")
foreach(name IN LISTS files)
  file(READ ${DATA_DIR}/${name} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char data${index}[] = {${bytes} '\\0'};\n")
  string(APPEND entries "      {\"${name}\", std::string_view(data${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "}  // namespace\n\nconst std::map<std::string_view, std::string_view>& files() {\n  static const std::map<std::string_view, std::string_view> all{\n${entries}  };\n  return all;\n}\n\n}  // namespace tessarel::embedded\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
