// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Long names that their 8-byte cut would merge, or cut inside a letter.

#include "formats/name_fields.h"

#include <gtest/gtest.h>

namespace tessarel {
namespace {

TEST(NameFields, LongNamesThatCutIntoOneAreRefused) {
  const UserFile file("ObCat.txt", {});
  const struct {
    MadeLines names;
    const char* refusal;  // empty: accepted
  } cases[] = {
      // "Репер1" and "Репер2" are 11 bytes each and both cut to "Репе".
      {{{"Репер1", 2}, {"Репер2", 5}},
       "Файл \"ObCat.txt\": имена \"Репер1\" (строка 2) и \"Репер2\" (строка 5) в поле имени из 8 байт "
       "становятся одним именем \"Репе\""},
      // The same long name twice is one point; distinct cuts stay.
      {{{"Репер1", 2}, {"Репер1", 3}, {"BazaJKT01", 4}, {"BazaJKT1", 5}}, ""},
      // Seven Latin bytes, then a two-byte letter: the cut would split it.
      {{{"BazaJKTЖ", 7}},
       "Файл \"ObCat.txt\", строка 7: имя \"BazaJKTЖ\" длиннее поля имени из 8 байт, и поле разрезало бы букву"},
      // Windows-1251 has one byte a letter: nothing is split.
      {{{"BazaJKT\xC6\xC6", 7}}, ""},
      // A short name equal to a long name's cut: what the field-file
      // normaliser itself writes for its first station.
      {{{"Точк", 1}, {"Точка", 5}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.front().text);
    std::string refusal;
    try {
      name_fields::refuseMergedNames(file, c.names);
    } catch (const ReadError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
    EXPECT_EQ(refusal.empty(), std::string_view(c.refusal).empty()) << refusal;
  }
}

}  // namespace
}  // namespace tessarel
