// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One word of GSI raw data, the serial format in which the total station
// records and downloads its measurements.
//
// A word is blank-free text:
//   positions 1-2   word index (11 point name, 21 horizontal circle, ...)
//   positions 3-6   information: the block number in a word 11; otherwise
//                   ".", the automatic index and input mode digits and, in
//                   position 6, the unit digit ("21.104", "31..00", "41....")
//   position 7      sign, + or -
//   then            the data: 8 characters (GSI-8) or 16 (GSI-16), right-
//                   aligned, zero-filled, without a decimal point
// A GSI-16 block starts with '*'; the reader strips it before the word.
//
// Numbers have the decimals their unit digit implies:
//   0  metres, last digit 1 mm            3 decimals
//   1  feet, last digit 1/1000 ft         3 decimals
//   2  400 gon                            5 decimals
//   3  360° decimal                       5 decimals
//   4  360° sexagesimal, DDD.MMSSs        5 decimals (last digit 0.1")
//   5  6400 mil                           4 decimals
//   6  metres, last digit 1/10 mm         4 decimals
//   7  feet, last digit 1/10000 ft        4 decimals
//   8  metres, last digit 1/100 mm        5 decimals
// Feet are international feet of 0.3048 m.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessarel::gsi {

// What is wrong with one word, in Russian. The block reader adds the file,
// the line and the word.
class WordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Word indices the import reads.
namespace wi {
inline constexpr int kPointName = 11;
inline constexpr int kHorizontal = 21;  // horizontal circle reading
inline constexpr int kZenith = 22;      // vertical circle reading, a zenith distance
inline constexpr int kSlope = 31;       // slope distance
inline constexpr int kLevel = 32;       // horizontal distance
inline constexpr int kHeightDifference = 33;
inline constexpr int kTargetEast = 81, kTargetNorth = 82, kTargetHeight = 83;
inline constexpr int kStationEast = 84, kStationNorth = 85, kStationHeight = 86;
inline constexpr int kReflectorHeight = 87, kInstrumentHeight = 88;
}  // namespace wi

// What a word index holds.
enum class Kind {
  Name,     // 11: a point name
  Angle,    // 21, 22
  Length,   // 31-33, 81-88
  Text,     // 41-49 code and information, 71-79 remarks
  Logged,   // 51, 58, 59: distance-meter corrections, shown in the log only
  Unknown,  // any other index: skipped and counted
};
Kind kindOf(int index);

struct Word {
  int index = 0;
  std::string info;  // positions 3-6, four characters
  bool negative = false;
  std::string data;  // 8 or 16 characters
  std::string text;  // the word as read

  char unit() const { return info[3]; }
  bool gsi16() const { return data.size() == 16; }
};

// Reads one word without its block's '*'. Throws WordError when it is not
// two digits of index, four characters of digits or points, a sign and 8 or
// 16 data characters, or when its data do not fit its kind: a name, text or
// logged word takes printable ASCII characters, an angle or length word
// digits only.
Word parseWord(std::string_view text);

// An angle word's value: decimal degrees and the decimals of seconds that
// keep the resolution of its unit (1 for sexagesimal words, which resolve
// 0.1"; 2 for 0.00001 gon = 0.03", 0.00001° = 0.04" and 0.0001 mil = 0.02").
struct Angle {
  double degrees = 0;
  int secondsDecimals = 0;
};
// Throws WordError for a unit digit that is not an angle unit, and for a
// sexagesimal word whose minutes or seconds exceed 59.
Angle angleOf(const Word& word);

// A length word's value: metres and the decimals that keep the resolution
// of its unit (3 for mm, 4 for 1/10 mm and for 1/1000 ft = 0.3048 mm, 5 for
// 1/100 mm and 1/10000 ft).
struct Length {
  double metres = 0;
  int decimals = 3;
  bool fromFeet = false;
};
// Throws WordError for a unit digit that is not a length unit.
Length lengthOf(const Word& word);

// The point name of a word 11: its data without the leading zeros that pad
// it ("0000A110" is "A110"; all zeros is "0").
std::string nameOf(const Word& word);

}  // namespace tessarel::gsi
