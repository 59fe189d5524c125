// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Topcon GTS-200 series download (GTS-210, GTS-220, GTS-229…): the records
// the instrument sends over its serial port, saved as text. Fields follow
// each other, each an underscore, a marker and its value up to the next
// underscore:
//   _'NAME  a set-up on NAME (an empty name records none)
//   _(CODE  the station's code
//   _)H     the instrument height
//   _+NAME  the point the next measurements are of
//   _ ?…    a measurement in slope-distance mode (below)
//   _*CODE  the code of the point just measured
//   _,H     the target height of the point just measured
// The download comes in lines of a fixed width (each perhaps framed by the
// serial port's STX and ETX marks, which are dropped), each followed by four
// digits: the line's number modulo 10 and three check digits. A line end
// may fall inside a field, so the lines are read without their ends and
// digits as one stream, and a field is placed on the line it starts on. A
// file whose first two lines end with 0… and 1… must have every line so
// numbered: a line lost from the download is refused. (The three check digits are not
// checked: how the instrument forms them is not published.) A file
// without them is read as one stream as it is.
// The measurement: ?±SSSSSSSS u ZZZZZZZ ±HHHHHHH a ±DDDDDDDD t, then the
// instrument's state digits up to the next field (not read):
//   S  slope distance: millimetres (u = m) or thousandths of a foot (u = f)
//   Z  zenith reading, H horizontal reading (clockwise), both in the unit a:
//      d  DDDMMSS, g  gon × 10 000
//   D  the horizontal distance the instrument reduced (not read: the import
//      reduces the slope distance itself)
// Heights are written with a decimal point in the unit of the measurements
// (international feet when they are in feet). A measurement in another mode,
// another unit letter or a field of another marker is refused: nothing of
// this format is guessed.

#include <string_view>

#include "formats/raw/raw_records.h"

namespace tessarel::raw {

// True when the text starts with a field of this format and holds a point
// and a slope-distance measurement in its first 4 KB.
bool detectGts200(std::string_view bytes);

// The records of the download. ReadError naming the file, the line and the
// field for a field that cannot be read.
RawFile readGts200(std::string_view bytes, std::string_view fileName);

}  // namespace tessarel::raw
