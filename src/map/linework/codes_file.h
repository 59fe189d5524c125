// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The codes file PluzLeicaCodes.txt: one line per surveyed point, in the
// order of the field file,
//
//   NAME CODE [CONTROL…]
//
// CODE may carry a line's number after a point ("ЗАБ.1", "ЗАБ.2": two fences
// open at once). Controls, one word each, Russian or Latin, either case:
//   Н S  start a new line of this code        К E  end the line at this point
//   З C  close the line back to its first      П R  rectangle from this and
//        point                                      the next two corners
//   Д A  arc through this and the next two     Б N  no line: a single point
//        points                                     of a line code
//   J NAME  the line goes on to the point NAME
// Without a control the point continues the open line of its code.
//
// Blank lines and lines starting with '#' are skipped. The file is bytes in
// Windows-1251 or UTF-8; names, codes and controls come out as UTF-8.
// A line that cannot be taken is a note naming it; the rest is still used.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "map/linework/line_work.h"

namespace tessarel::linework {

// Codes longer than this many characters are refused (the code words of the
// instruments hold at most 16).
inline constexpr std::size_t kMaxCodeCharacters = 16;

enum class Control { Start, End, Close, Rectangle, Arc, NoLine, Join };

struct ControlWord {
  Control control = Control::Start;
  std::string word;      // as written, UTF-8 (for messages)
  std::string joinName;  // Join: the point's name
};

struct CodedLine {
  std::size_t line = 0;               // of the codes file, from 1
  std::string name;                   // the point's name, UTF-8
  std::string code;                   // capitals, without its number
  std::string instance;               // the number after the code's point, or empty
  std::vector<ControlWord> controls;  // in the order written, each kind once
};

struct CodesFile {
  std::string file;  // the name notes give it
  std::vector<CodedLine> lines;
  std::vector<Note> notes;
};

// Reads the bytes of a codes file; `fileName` names it in notes.
CodesFile readCodesFile(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::linework
