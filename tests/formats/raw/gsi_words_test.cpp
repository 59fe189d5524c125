// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Single GSI words: every index the import reads, every unit digit, signs,
// GSI-8 and GSI-16, and every malformed word with its message.

#include "formats/raw/gsi_words.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/messages.h"
#include "formats/angles.h"
#include "formats/raw/gsi_blocks.h"
#include "formats/raw/gsi_import.h"

namespace tessarel::gsi {
namespace {

struct AngleCase {
  const char* word;
  double degrees;  // computed by hand from the unit's definition
  int secondsDecimals;
};

TEST(GsiWords, AnglesInEveryUnitAndBothLengths) {
  const AngleCase cases[] = {
      // 360° sexagesimal DDD.MMSSs: 90° 30' 15.0"
      {"21.104+09030150", 90 + 30 / 60.0 + 15 / 3600.0, 1},
      {"21.104+0000000009030150", 90 + 30 / 60.0 + 15 / 3600.0, 1},
      {"22.104+35959599", 359 + 59 / 60.0 + 59.9 / 3600.0, 1},
      {"21.104-00030150", -(30 / 60.0 + 15 / 3600.0), 1},
      // 400 gon: 100 gon is 90°, 123.4567 gon is 111.11103°
      {"21.102+10000000", 90, 2},
      {"22.102+0000000012345670", 111.11103, 2},
      // 360° decimal
      {"21.103+12345670", 123.4567, 2},
      // 6400 mil: 1600 mil is 90°, 0.0001 mil is 0.000005625° (0.02")
      {"22.105+16000000", 90, 2},
      {"22.105+00000001", 0.000005625, 2},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.word);
    const Word word = parseWord(c.word);
    EXPECT_EQ(kindOf(word.index), Kind::Angle);
    const Angle angle = angleOf(word);
    EXPECT_NEAR(angle.degrees, c.degrees, 1e-12);
    EXPECT_EQ(angle.secondsDecimals, c.secondsDecimals);
  }
}

struct LengthCase {
  const char* word;
  double metres;
  int decimals;
  bool feet;
};

TEST(GsiWords, LengthsInEveryUnitAndBothLengths) {
  const LengthCase cases[] = {
      {"31..00+00012345", 12.345, 3, false},
      {"31..00+0000000000012345", 12.345, 3, false},
      {"32..06+00012345", 1.2345, 4, false},
      {"33..08-00012345", -0.12345, 5, false},
      // feet: 12.345 ft * 0.3048 = 3.762756 m; 1.2345 ft = 0.3762756 m
      {"31..01+00012345", 3.762756, 4, true},
      {"31..07+00012345", 0.3762756, 5, true},
      {"81..00-00012000", -12.0, 3, false},
      {"82..00+00034500", 34.5, 3, false},
      {"83..00+00000001", 0.001, 3, false},
      {"84..10+0000123456789123", 123456789.123, 3, false},
      {"85..10+0000002325500000", 2325500.0, 3, false},
      {"86..10-00000700", -0.7, 3, false},
      {"87..10+00001600", 1.6, 3, false},
      {"88..10+00001620", 1.62, 3, false},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.word);
    const Word word = parseWord(c.word);
    EXPECT_EQ(kindOf(word.index), Kind::Length);
    const Length length = lengthOf(word);
    EXPECT_NEAR(length.metres, c.metres, 1e-9);
    EXPECT_EQ(length.decimals, c.decimals);
    EXPECT_EQ(length.fromFeet, c.feet);
  }
}

TEST(GsiWords, NamesTextsAndOtherIndices) {
  EXPECT_EQ(nameOf(parseWord("110001+0000A110")), "A110");
  EXPECT_EQ(nameOf(parseWord("11....+HelenJKT")), "HelenJKT");
  EXPECT_EQ(nameOf(parseWord("110012+00000000")), "0");
  EXPECT_EQ(nameOf(parseWord("110001+00000000T1_JKT00")), "T1_JKT00");
  const struct {
    const char* word;
    Kind kind;
  } kinds[] = {
      {"41....+00000013", Kind::Text},    {"45....+000000NN", Kind::Text},    {"71....+0000A.B-", Kind::Text},
      {"51....+0000+000", Kind::Logged},  {"58..16+00000344", Kind::Logged},  {"59..16+00000000", Kind::Logged},
      {"19....+02081029", Kind::Unknown}, {"25.102+00000000", Kind::Unknown},
  };
  for (const auto& k : kinds) EXPECT_EQ(kindOf(parseWord(k.word).index), k.kind) << k.word;
  const Word word = parseWord("21.104-09030150");
  EXPECT_EQ(word.index, 21);
  EXPECT_EQ(word.info, ".104");
  EXPECT_EQ(word.unit(), '4');
  EXPECT_TRUE(word.negative);
  EXPECT_FALSE(word.gsi16());
}

TEST(GsiWords, MalformedWordsAreRefusedWithTheirReason) {
  const std::string shape(msg::kGsiWordShape);
  const struct {
    const char* word;
    std::string reason;
  } parseCases[] = {
      {"", shape},
      {"21.104+0903015", shape},    // 7 data characters
      {"21.104+090301500", shape},  // 9
      {"2A.104+09030150", shape},   // index not digits
      {"21.1x4+09030150", shape},   // information not digits or points
      {"21.104*09030150", shape},   // no sign
      {"21.104+0903O150", std::string(msg::kGsiDataNotDigits)},
      {"31..00+0001 345", std::string(msg::kGsiDataNotDigits)},
      {"110001+0000A\x01"
       "10",
       std::string(msg::kGsiDataNotText)},
      {"110001+0000A\xc3\xa9"
       "1",
       std::string(msg::kGsiDataNotText)},
  };
  for (const auto& c : parseCases) {
    SCOPED_TRACE(c.word);
    try {
      parseWord(c.word);
      ADD_FAILURE() << "accepted";
    } catch (const WordError& e) {
      EXPECT_EQ(e.what(), c.reason);
    }
  }

  const struct {
    const char* word;
    std::string reason;
  } valueCases[] = {
      {"21.109+09030150", msg::gsiNoSuchUnit('9')},
      {"21.10.+09030150", std::string(msg::kGsiNoUnit)},
      {"22.100+09030150", msg::gsiUnitNotAngle('0')},
      {"21.106+09030150", msg::gsiUnitNotAngle('6')},
      {"31..02+00012345", msg::gsiUnitNotLength('2')},
      {"87..15+00012345", msg::gsiUnitNotLength('5')},
      {"88..19+00012345", msg::gsiNoSuchUnit('9')},
      {"21.104+09060150", std::string(msg::kGsiOver59)},  // 60 minutes
      {"21.104+09030600", std::string(msg::kGsiOver59)},  // 60.0 seconds
  };
  for (const auto& c : valueCases) {
    SCOPED_TRACE(c.word);
    const Word word = parseWord(c.word);
    try {
      if (kindOf(word.index) == Kind::Angle)
        angleOf(word);
      else
        lengthOf(word);
      ADD_FAILURE() << "accepted";
    } catch (const WordError& e) {
      EXPECT_EQ(e.what(), c.reason);
    }
  }
}

// A malformed word or block in a file names the file, the line and the word.
TEST(GsiWords, AFileWithABadWordOrBlockNamesLineAndWord) {
  const std::string good = "110001+00000001 21.104+00000000 22.104+09000000 31..00+00010000 87..10+00001500\r\n";
  const struct {
    std::string second;  // line 2 of the file
    std::string message;
  } cases[] = {
      {"110002+00000002 21.109+09000000 22.104+09000000 31..00+00010000",
       msg::gsiBadWord("f.gsi", 2, "21.109+09000000", msg::gsiNoSuchUnit('9'))},
      {"*110002+0000000000000002 21.104+0903015",
       msg::gsiBadWord("f.gsi", 2, "21.104+0903015", msg::kGsiWordShape)},
      {"110002+00000002 22.104+09000000 31..00+00010000", msg::gsiBadBlock("f.gsi", 2, msg::kGsiNoHorizontal)},
      {"110002+00000002 21.104+09000000 31..00+00010000", msg::gsiBadBlock("f.gsi", 2, msg::kGsiNoZenith)},
      {"110002+00000002 21.104+09000000 22.104+09000000 33..00+00010000",
       msg::gsiBadBlock("f.gsi", 2, msg::kGsiNoDistance)},
      {"21.104+09000000 22.104+09000000 31..00+00010000", msg::gsiBadBlock("f.gsi", 2, msg::kGsiNoPointName)},
      {"110002+00000002 21.104+09000000 22.104+00000000 32..00+00010000",
       msg::gsiBadBlock("f.gsi", 2, msg::kGsiZenithFlat)},
      {"*110002+0000000HelenJKT2 21.104+0000000009000000 22.104+0000000009000000 31..00+0000000000010000",
       msg::gsiBadBlock("f.gsi", 2, msg::gsiNameTooLong("HelenJKT2"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    try {
      importGsi(good + c.second + "\r\n", "f.gsi", "ST1");
      ADD_FAILURE() << "accepted";
    } catch (const ReadError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  for (const char* station : {"", "ST 1", "STATION12", "СТ1"}) {
    try {
      importGsi(good, "f.gsi", station);
      ADD_FAILURE() << "accepted " << station;
    } catch (const CommandError& e) {
      EXPECT_EQ(e.what(), msg::gsiBadStationName(station));
    }
  }
  for (const char* nothing : {"", "\r\n\r\n", "410001+00130027 42....+00001810\r\n"}) {
    try {
      importGsi(nothing, "f.gsi", "ST1");
      ADD_FAILURE() << "accepted";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.what(), msg::gsiNothingToImport("f.gsi"));
    }
  }
}

TEST(GsiBlocks, AWordElevenOrAStarOpensABlockAnywhereOnALine) {
  const std::string bytes =
      "110001+00000001 21.104+00000000 110002+00000002 21.104+00000000\n"
      "*110003+0000000000000003 21.104+0000000000000000 *410004+0000000000000012 42....+0000000000001810\r"
      "\r\n"
      "110005+00000005 21.104+00000000";  // no line end at all
  const std::vector<Block> blocks = splitBlocks(bytes, "f.gsi");
  ASSERT_EQ(blocks.size(), 5u);
  const std::size_t lines[] = {1, 1, 2, 2, 4};
  const std::size_t sizes[] = {2, 2, 2, 2, 2};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].line, lines[i]);
    EXPECT_EQ(blocks[i].words.size(), sizes[i]);
  }
  EXPECT_EQ(nameOf(blocks[2].words[0]), "3");
  EXPECT_EQ(blocks[3].words[0].index, 41);
}

// In face II the zenith reading is above 180°: the slope distance derived
// from the horizontal one stays positive.
TEST(GsiBlocks, AFaceTwoHorizontalDistanceGivesAPositiveSlope) {
  const ImportResult result =
      importGsi("110001+0000000B 21.104+00000000 22.104+27000000 32..00+00025000\n", "f.gsi", "A");
  ASSERT_EQ(result.fieldLines.size(), 4u);
  EXPECT_EQ(result.fieldLines[3], "       B   0  0  0.0    25.000   0.000 270  0  0.0");
}

TEST(GsiAngles, ReadingsAreWrittenWithoutSixtySeconds) {
  const struct {
    double degrees;
    int decimals;
    Dms dms;
  } cases[] = {
      {29.9999999, 2, {30, 0, 0}},                      // 29° 59' 59.99964" rounds up with carry
      {90 + 30 / 60.0 + 15 / 3600.0, 1, {90, 30, 15}},  // 90° 30' 15.0"
      {111.11103, 2, {111, 6, 39.71}},                  // 123.4567 gon: 111° 6' 39.708"
      {-0.0058333333, 0, {0, 0, -21}},
      {-12.0363889, 0, {-12, -2, -11}},
      {359.99999999, 1, {360, 0, 0}},
      // Exact halves of the last place go away from zero, never to even:
      // 2.5/3600 and 0.5/3600 degrees times 3600 are exactly 2.5 and 0.5.
      {2.5 / 3600, 0, {0, 0, 3}},
      {0.5 / 3600, 0, {0, 0, 1}},
      {-2.5 / 3600, 0, {0, 0, -3}},
  };
  for (const auto& c : cases) {
    const Dms dms = DegreesToDmsRounded(c.degrees, c.decimals);
    EXPECT_EQ(dms.degrees, c.dms.degrees) << c.degrees;
    EXPECT_EQ(dms.minutes, c.dms.minutes) << c.degrees;
    EXPECT_NEAR(dms.seconds, c.dms.seconds, 1e-9) << c.degrees;
  }
}

}  // namespace
}  // namespace tessarel::gsi
