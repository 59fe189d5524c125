// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// A text quoted in a message: control bytes and invalid UTF-8 shown as
// escapes, long texts cut with "…", and the messages that quote keeping
// their end.

#include "base/quote.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "base/messages.h"

namespace tessarel {
namespace {

using namespace std::string_literals;

std::string times(std::size_t count, const std::string& piece) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

struct Case {
  const char* what;
  std::string text;
  Cut cut;
  std::string shown;
};

TEST(Quoted, ShowsEveryTextAsOneBoundedReadableLine) {
  const std::string path = "/" + times(200, "d") + "/ObCat.txt";
  const std::string cyrillicPath = "/" + times(300, "п") + "/файл.txt";
  const Case cases[] = {
      {"empty", "", Cut::End, ""},
      {"ordinary row", "  pp1111 593718.950 2324953.470 225.123", Cut::End,
       "  pp1111 593718.950 2324953.470 225.123"},
      {"Cyrillic and a backslash", "Точка C:\\Съемка", Cut::End, "Точка C:\\Съемка"},
      {"NUL inside", "A\0B 1 2"s, Cut::End, "A\\0B 1 2"},
      {"tab and line ends", "a\tb\r\n", Cut::End, "a\\tb\\r\\n"},
      {"escape and delete", "\x1B[0m\x7F", Cut::End, "\\x1B[0m\\x7F"},
      {"C1 control", "x\xC2\x85y", Cut::End, "x\\u0085y"},
      {"Windows-1251 bytes", "\xCF\xF3\xED\xEA\xF2", Cut::End, "\\xCF\\xF3\\xED\\xEA\\xF2"},
      {"sequence cut at the end", "ab\xD0", Cut::End, "ab\\xD0"},
      {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", Cut::End, "\\xC0\\xAF\\xED\\xA0\\x80"},
      {"120 characters", times(120, "x"), Cut::End, times(120, "x")},
      {"121 characters", times(121, "x"), Cut::End, times(119, "x") + "…"},
      {"a megabyte", times(1 << 20, "x"), Cut::End, times(119, "x") + "…"},
      {"characters, not bytes", times(200, "ж"), Cut::End, times(119, "ж") + "…"},
      {"an escape is not split", times(118, "x") + "\0yyy"s, Cut::End, times(118, "x") + "…"},
      {"short path", "/home/a/ObCat.txt", Cut::Middle, "/home/a/ObCat.txt"},
      {"long path keeps its name", path, Cut::Middle, "/" + times(59, "d") + "…" + times(49, "d") + "/ObCat.txt"},
      {"long Cyrillic path", cyrillicPath, Cut::Middle, "/" + times(59, "п") + "…" + times(50, "п") + "/файл.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(quoted(c.text, c.cut), c.shown) << c.what;
}

// Whether the text is valid UTF-8 without control bytes, as the C library's
// converter reads it.
bool printable(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = text;
  std::string out(in.size() * 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  return rc != static_cast<size_t>(-1) && inLeft == 0;
}

TEST(Quoted, MessagesQuotingALineKeepTheirEnd) {
  const std::string line = "A 1 2\0"s + times(1 << 20, "9") + "\x1B";
  const std::string file = "/data/" + times(300, "f") + "/ObCat.txt";
  struct Message {
    std::string text;
    std::string end;
  };
  const Message messages[] = {
      {msg::wrongLine(file, 3, line, msg::kExpectCatalogRow), "\". Файл не изменен."},
      {msg::taskFileNotInLayout(file, 2, line), "и повторите удаление. Файл не изменен."},
      {msg::notANumber(line, file, 7), "\", строка 7)"},
      {msg::badReflectorText(line), "\""},
      {msg::notAValue(line), "\" не является допустимым числом"},
      {msg::cannotOpen(file, "нет такого файла"), "ObCat.txt\": нет такого файла"},
  };
  for (const Message& m : messages) {
    EXPECT_LT(m.text.size(), 900u) << m.text;
    EXPECT_TRUE(m.text.ends_with(m.end)) << m.text;
    EXPECT_EQ(m.text.find('\0'), std::string::npos);
    EXPECT_EQ(m.text.find('\x1B'), std::string::npos);
    EXPECT_TRUE(printable(m.text)) << m.text;
  }
  EXPECT_NE(messages[0].text.find("\"A 1 2\\0999"), std::string::npos);
}

}  // namespace
}  // namespace tessarel
