// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// Each raw-format reader over its hand-made samples: set-ups, backsights,
// face pairs, free and resection set-ups, codes and coordinate records,
// against values converted by hand from the file's units; and the records
// each reader refuses, with the file, line and record in the message.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "formats/raw/geodimeter_reader.h"
#include "formats/raw/gts200_reader.h"
#include "formats/raw/gts7_reader.h"
#include "formats/raw/m5_reader.h"
#include "formats/raw/nikon_raw_reader.h"
#include "formats/raw/raw_samples.h"
#include "formats/raw/raw_text.h"
#include "formats/raw/rw5_reader.h"
#include "formats/raw/sdr33_reader.h"

namespace tessarel::raw {
namespace {

using testing::kGeodimeter;
using testing::kGts200;
using testing::kGts200Public;
using testing::kGts7;
using testing::kNikon;
using testing::kNikonOld;
using testing::kNikonPublic;
using testing::kRw5;
using testing::kRw5Gon;
using testing::kSdr33;
using testing::kSdr33Public;
using testing::m5Sample;

// 3937 US survey feet are 1200 m, about two parts in a million longer than the same number of
// international feet. At the 5000 ft northing of the RW5 sample the two differ by 3 mm, so a
// reader using the wrong foot fails the 1e-9 m tolerance.
constexpr double kUsFt = 1200.0 / 3937.0;
constexpr double kFt = 0.3048;
// In degrees, where one arc second is about 0.00028. The tolerance leaves room for floating-point
// rounding but not for a wrong last digit.
constexpr double kAngleTol = 1e-9;
constexpr double kLengthTol = 1e-9;

// The record at an index, as the type the test expects. EXPECT_LT reports a bad index without
// stopping, then records.at throws; std::get throws when the record is of another kind, so either
// mistake fails the test. The result refers into the file, which has to outlive it, so keep the
// RawFile in a named variable.
template <class T>
const T& at(const RawFile& file, std::size_t index) {
  EXPECT_LT(index, file.records.size());
  return std::get<T>(file.records.at(index));
}

// True when the text stands anywhere within one of the lines. Tests look for a short fragment,
// such as the name of a unit, so the rest of a message can be reworded freely.
bool says(const std::vector<std::string>& lines, std::string_view text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(RawText, AnglesAndLengthsInEveryUnit) {
  // The place serves the error message; the conversions below don't depend on it.
  const RecordPlace place{"f.raw", 1, "record"};
  struct Case {
    const char* token;
    AngleUnit unit;
    double degrees;
  };
  // In a dms token the first two digits after the point are minutes, the next two seconds, and the
  // rest decimals of a second: 0.00017 is 00 minutes 01.7 seconds. Missing digits count as zeros,
  // so -10.3 is 30 minutes, and the sign covers the whole angle, giving -10.5. A mil here is
  // 1/6400 of a circle, so 1600 make 90 degrees.
  const Case angles[] = {
      {"89.3000", AngleUnit::dms, 89.5},
      {"190.3005", AngleUnit::dms, 190 + 30 / 60.0 + 5 / 3600.0},
      {"0.00017", AngleUnit::dms, 1.7 / 3600.0},
      {"359.595999", AngleUnit::dms, 359 + 59 / 60.0 + 59.99 / 3600},
      {"-10.3", AngleUnit::dms, -10.5},
      {"100", AngleUnit::gon, 90.0},
      {"1600", AngleUnit::mil, 90.0},
      {"12.25", AngleUnit::degrees, 12.25},
  };
  for (const Case& c : angles) EXPECT_NEAR(angleDegrees(place, c.token, c.unit, "a"), c.degrees, 1e-12) << c.token;
  EXPECT_DOUBLE_EQ(lengthMetres(place, "100", LengthUnit::foot, "l"), 30.48);
  EXPECT_DOUBLE_EQ(lengthMetres(place, "3937", LengthUnit::usFoot, "l"), 1200.0);
  // Refused in turn: 60 minutes, 60 seconds, a letter among the digits, an empty token, a number
  // beyond the range of a double, and a second decimal point.
  for (const char* bad : {"10.6000", "10.0060", "1x.5", "", "1e400", "12.30.5"})
    EXPECT_THROW(angleDegrees(place, bad, AngleUnit::dms, "a"), ReadError) << bad;
  // The message itself is examined, so the exception is caught by hand. It has to carry the line
  // number, the file name and the text of the record, all taken from the place passed in.
  try {
    number({"job.raw", 7, "SS,OP1,FP2,ARx"}, "x", "горизонтальный круг");
    FAIL();
  } catch (const ReadError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Строка 7"), std::string::npos);
    EXPECT_NE(text.find("job.raw"), std::string::npos);
    EXPECT_NE(text.find("SS,OP1,FP2,ARx"), std::string::npos);
  }
  const auto lines = textLines("a\r\nb\rc\n\nd");
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[2].text, "c");
  EXPECT_EQ(lines[4].number, 5U);
  // Ctrl-Z characters, the old DOS end-of-file mark, add no line of their own at the end of a
  // file.
  EXPECT_EQ(textLines("a\r\n\x1A\x1A").size(), 1U);
}

TEST(Rw5Reader, KnownStationFacePairsAndFreeStationInUsFeet) {
  const RawFile file = readRw5(kRw5, "site.rw5");
  EXPECT_TRUE(says(file.conversions, "футы США"));
  EXPECT_TRUE(says(file.conversions, "ГГГ.ММСС"));
  // Records are addressed by their position in the file's order. A reader that starts to add or
  // drop one shifts those after it, and at() then reports the wrong kind or the values disagree.
  const auto& p1 = at<CoordinateRecord>(file, 1);
  EXPECT_EQ(p1.point, "1");
  EXPECT_NEAR(*p1.northX, 5000 * kUsFt, kLengthTol);
  EXPECT_NEAR(*p1.heightH, 100 * kUsFt, kLengthTol);
  EXPECT_EQ(p1.code, "CP");
  // The name is qualified because inside a gtest body plain SetUp would find the fixture's method
  // of that name.
  const auto& st = at<raw::SetUp>(file, 4);
  EXPECT_EQ(st.station, "1");
  EXPECT_NEAR(*st.instrumentHeightM, 5 * kUsFt, kLengthTol);
  // The difference is brought into the range 0 to 360: 0 - 10.5 = -10.5, and adding 360 gives
  // 349.5.
  EXPECT_NEAR(*st.orientationDeg, 349.5, kAngleTol);  // azimuth 0 less the circle 10°30'
  const auto& left = at<Sighting>(file, 5);
  const auto& right = at<Sighting>(file, 6);
  EXPECT_TRUE(left.backsight && right.backsight);
  EXPECT_EQ(left.face, Face::left);
  EXPECT_EQ(right.face, Face::right);
  // Circle readings stay as observed and aren't reduced to face left. The second face keeps its
  // 190°30'05" and its zenith of 270.5, which corresponds to 360 - 270.5 = 89.5 on the first face.
  EXPECT_NEAR(right.horizontalDeg, 190 + 30 / 60.0 + 5 / 3600.0, kAngleTol);
  EXPECT_NEAR(*right.zenithDeg, 270.5, kAngleTol);
  EXPECT_NEAR(*right.slopeDistanceM, 100.01 * kUsFt, kLengthTol);
  EXPECT_NEAR(*left.targetHeightM, 6 * kUsFt, kLengthTol);
  const auto& shot = at<Sighting>(file, 7);
  EXPECT_FALSE(shot.backsight);
  EXPECT_EQ(shot.code, "TREE, OAK");  // a note runs to the end of the line
  EXPECT_NEAR(shot.horizontalDeg, 45 + 15 / 60.0 + 30 / 3600.0, kAngleTol);
  const auto& free = at<raw::SetUp>(file, 9);
  EXPECT_EQ(free.station, "20");
  // A free station still gets a set-up record with its instrument height. Coordinates and
  // orientation stay absent instead of becoming zero, which would look like a known station at the
  // origin.
  EXPECT_FALSE(free.hasCoordinates());
  EXPECT_FALSE(free.orientationDeg.has_value());
  EXPECT_NEAR(*free.instrumentHeightM, 4.9 * kUsFt, kLengthTol);
  EXPECT_EQ(at<Sighting>(file, 10).point, "1");
  EXPECT_EQ(at<Sighting>(file, 11).point, "2");
  EXPECT_EQ(at<Note>(file, 3).text, "known station, backsight 2");
}

TEST(Rw5Reader, GonElevationAngleAndHorizontalDistance) {
  // The appended GPS and G0 records are kinds the reader passes over and counts in the log. An
  // unknown kind is different: the XX record in the refusal test below stops the reading.
  const RawFile file =
      readRw5(std::string(kRw5Gon) + "GPS,PN9,LA45.3000,LN-75.1500,EL10.0\nG0,anything\n", "gon.rw5");
  EXPECT_TRUE(says(file.log, "пропущено: 2"));
  const auto& shot = at<Sighting>(file, 1);
  EXPECT_NEAR(shot.horizontalDeg, 90.0, kAngleTol);
  // The elevation angle becomes a zenith angle: 10 gon × 0.9 = 9 degrees, and 90 - 9 = 81.
  EXPECT_NEAR(*shot.zenithDeg, 81.0, kAngleTol);  // 10 gon above the horizon
  EXPECT_NEAR(*shot.horizontalDistanceM, 20.0, kLengthTol);
  // The distance goes in one field only. A horizontal distance also stored as a slope distance
  // would be reduced by the zenith angle a second time.
  EXPECT_FALSE(shot.slopeDistanceM.has_value());
  EXPECT_NEAR(*shot.targetHeightM, 1.7, kLengthTol);
  EXPECT_TRUE(says(file.conversions, "гоны"));
  EXPECT_TRUE(says(file.conversions, "метры"));
}

TEST(NikonRawReader, Version2BacksightFacesAndEastFirstCoordinates) {
  const RawFile file = readNikonRaw(kNikon, "job2.raw");
  EXPECT_EQ(file.format, "Nikon RAW V2.00");
  const auto& p1 = at<CoordinateRecord>(file, 1);
  // North and east have clearly different values, so reading the pair in the wrong order can't
  // pass.
  EXPECT_NEAR(*p1.northX, 1000.0, kLengthTol);
  EXPECT_NEAR(*p1.eastY, 2000.0, kLengthTol);
  const auto& st = at<raw::SetUp>(file, 3);
  EXPECT_EQ(st.station, "1");
  EXPECT_NEAR(*st.instrumentHeightM, 1.55, kLengthTol);
  EXPECT_NEAR(*st.orientationDeg, 349.5, kAngleTol);
  const auto& f1 = at<Sighting>(file, 4);
  const auto& f2 = at<Sighting>(file, 5);
  EXPECT_EQ(f1.point, "2");  // an F1 without a point is the backsight
  EXPECT_TRUE(f1.backsight && f2.backsight);
  EXPECT_EQ(f1.face, Face::left);
  EXPECT_EQ(f2.face, Face::right);
  EXPECT_NEAR(*f2.zenithDeg, 270 + 29 / 60.0 + 58 / 3600.0, kAngleTol);
  const auto& shot = at<Sighting>(file, 6);
  EXPECT_EQ(shot.code, "TREE");
  // With no face stated for this shot, the reader reports unknown and doesn't assume face left.
  EXPECT_EQ(shot.face, Face::unknown);
  // A later sighting of point 2, the set-up's backsight, is marked as a backsight too, while
  // keeping its own distance and code.
  const auto& control = at<Sighting>(file, 7);
  EXPECT_EQ(control.point, "2");
  EXPECT_TRUE(control.backsight);
  EXPECT_NEAR(*control.slopeDistanceM, 100.001, kLengthTol);
  EXPECT_EQ(control.code, "CP");
  EXPECT_EQ(at<Note>(file, 0).text, "JOB2");
}

TEST(NikonRawReader, PublicSampleInGon) {
  const RawFile file = readNikonRaw(kNikonPublic, "fate2010.raw");
  const auto& mark = at<CoordinateRecord>(file, 10);
  EXPECT_EQ(mark.point, "1");
  EXPECT_EQ(mark.code, "ST");
  const auto& st = at<raw::SetUp>(file, 12);
  EXPECT_EQ(st.station, "1");
  EXPECT_NEAR(*st.instrumentHeightM, 1.43, kLengthTol);
  EXPECT_FALSE(st.orientationDeg.has_value());  // no backsight named
  // The F1 reading to an unnamed backsight has nothing to compute from.
  EXPECT_TRUE(says(file.log, "пропущено: 1"));
  const auto& p2 = at<Sighting>(file, 13);
  EXPECT_EQ(p2.point, "2");
  // Gon times 0.9 gives degrees: 107.9916 gon is 97.19244 and, for the zenith below, 102.3376 gon
  // is 92.10384.
  EXPECT_NEAR(p2.horizontalDeg, 97.19244, kAngleTol);
  EXPECT_NEAR(*p2.zenithDeg, 92.10384, kAngleTol);
  EXPECT_NEAR(*p2.slopeDistanceM, 8.986, kLengthTol);
  EXPECT_EQ(p2.code, "P");
  // A target height of zero is a value and must be present; it isn't the same as a height that was
  // never given.
  EXPECT_NEAR(*at<Sighting>(file, 15).targetHeightM, 0.0, kLengthTol);
  // Index 15 is therefore the last record, and the skipped F1 reading has left no entry in the
  // list.
  ASSERT_EQ(file.records.size(), 16U);
}

TEST(NikonRawReader, OlderLayoutInFeetAndGon) {
  const RawFile file = readNikonRaw(kNikonOld, "old.raw");
  const auto& st = at<raw::SetUp>(file, 0);
  EXPECT_EQ(st.station, "5");
  EXPECT_NEAR(*st.instrumentHeightM, 1.5 * kFt, kLengthTol);
  EXPECT_NEAR(*st.orientationDeg, 90.0, kAngleTol);
  const auto& bs = at<Sighting>(file, 1);
  EXPECT_TRUE(bs.backsight);
  // 30 ft × 0.3048 = 9.144 m.
  EXPECT_NEAR(*bs.slopeDistanceM, 9.144, kLengthTol);
  const auto& shot = at<Sighting>(file, 2);
  // 50 gon × 0.9 = 45 degrees; the zenith below is 99 gon, or 89.1 degrees.
  EXPECT_NEAR(shot.horizontalDeg, 45.0, kAngleTol);
  EXPECT_NEAR(*shot.zenithDeg, 89.1, kAngleTol);
  const auto& point = at<CoordinateRecord>(file, 3);
  // The product is 1000.000032 m. Writing a round 1000 here would miss by 32 micrometres, far
  // beyond the tolerance.
  EXPECT_NEAR(*point.northX, 3280.84 * kFt, kLengthTol);
  EXPECT_NEAR(*point.heightH, 328.084 * kFt, kLengthTol);
}

TEST(Sdr33Reader, KnownStationFacesAndResectionInFeet) {
  const RawFile file = readSdr33(kSdr33, "job4.sdr");
  EXPECT_TRUE(says(file.conversions, "международные футы"));
  EXPECT_TRUE(says(file.conversions, "десятичные градусы"));
  const auto& p2 = at<CoordinateRecord>(file, 2);
  EXPECT_EQ(p2.point, "2");
  // The looser 1e-7 allows for a metre value written in feet with a limited number of decimals.
  // Heights that are exact in feet, such as 5 ft = 1.524 m and 5.25 ft = 1.6002 m, keep the strict
  // tolerance.
  EXPECT_NEAR(*p2.northX, 1100.0, 1e-7);
  EXPECT_NEAR(*p2.heightH, 101.0, 1e-7);
  const auto& st = at<raw::SetUp>(file, 3);
  EXPECT_NEAR(*st.northX, 1000.0, 1e-7);
  EXPECT_NEAR(*st.instrumentHeightM, 1.524, kLengthTol);
  EXPECT_NEAR(*st.orientationDeg, 349.5, kAngleTol);
  const auto& left = at<Sighting>(file, 4);
  const auto& right = at<Sighting>(file, 5);
  EXPECT_TRUE(left.backsight && right.backsight);
  EXPECT_EQ(left.face, Face::left);
  EXPECT_EQ(right.face, Face::right);
  EXPECT_NEAR(*left.targetHeightM, 1.6002, kLengthTol);
  EXPECT_NEAR(*right.slopeDistanceM, 100.001, 1e-7);
  const auto& shot = at<Sighting>(file, 6);
  EXPECT_EQ(shot.code, "TREE");
  EXPECT_NEAR(*shot.slopeDistanceM, 25.0, 1e-7);
  EXPECT_EQ(at<Note>(file, 7).text, "resection at 30");
  const auto& resection = at<raw::SetUp>(file, 8);
  EXPECT_EQ(resection.station, "30");
  // The resection carries an instrument height but no coordinates, so its position is left to be
  // computed from the sightings that follow it.
  EXPECT_FALSE(resection.hasCoordinates());
  EXPECT_NEAR(*resection.instrumentHeightM, 1.5, 1e-7);
  EXPECT_EQ(at<Sighting>(file, 10).point, "2");
  EXPECT_NEAR(at<Sighting>(file, 10).horizontalDeg, 60.0, kAngleTol);
}

TEST(Sdr33Reader, PublicSampleInGon) {
  const RawFile file = readSdr33(kSdr33Public, "job3.sdr");
  EXPECT_TRUE(says(file.conversions, "метры"));  // no angle in these records
  const auto& st = at<raw::SetUp>(file, 2);
  // Point names are text: the leading zeros stay, and "31" would be a different point.
  EXPECT_EQ(st.station, "00000031");
  EXPECT_NEAR(*st.northX, 509.97, kLengthTol);
  EXPECT_NEAR(*st.eastY, 937.274, kLengthTol);
  EXPECT_NEAR(*st.heightH, 20.053, kLengthTol);
  EXPECT_NEAR(*st.instrumentHeightM, 1.505, kLengthTol);
  const auto& p10 = at<CoordinateRecord>(file, 4);
  EXPECT_EQ(p10.point, "00000010");
  EXPECT_NEAR(*p10.eastY, 907.757, kLengthTol);
  EXPECT_EQ(p10.code, "11");
}

TEST(Gts7Reader, BacksightBearingFacesCodesAndComputedPoint) {
  const RawFile file = readGts7(kGts7, "site5.gt7");
  const auto& st = at<raw::SetUp>(file, 2);
  EXPECT_EQ(st.station, "1");
  EXPECT_NEAR(*st.northX, 1000.0, kLengthTol);
  EXPECT_NEAR(*st.orientationDeg, 349.5, kAngleTol);
  const auto& bs1 = at<Sighting>(file, 3);
  const auto& bs2 = at<Sighting>(file, 4);
  EXPECT_EQ(bs2.point, "2");
  EXPECT_TRUE(bs1.backsight && bs2.backsight);
  EXPECT_NEAR(*bs2.zenithDeg, 270 + 29 / 60.0 + 58 / 3600.0, kAngleTol);
  const auto& shot = at<Sighting>(file, 5);
  EXPECT_EQ(shot.code, "TREE OAK");  // CD replaces the code of the sight
  // The coordinates the instrument computed are kept on the sighting itself, beside the raw
  // readings, and make no separate coordinate record here.
  EXPECT_NEAR(*shot.northX, 1020.536, kLengthTol);
  EXPECT_NEAR(*shot.heightH, 99.514, kLengthTol);
  const auto& level = at<Sighting>(file, 6);
  EXPECT_NEAR(*level.horizontalDistanceM, 12.0, kLengthTol);
  // A horizontal distance needs no zenith angle, and none is made up: a default of 90 degrees
  // would pass for a measured value.
  EXPECT_FALSE(level.zenithDeg.has_value());
  EXPECT_NEAR(*at<CoordinateRecord>(file, 1).northX, 1100.0, kLengthTol);
}

TEST(Gts200Reader, StationFacesCodesAndHeightsAcrossTheDownloadsLines) {
  const RawFile file = readGts200(kGts200, "job.gts");
  // ASSERT stops the test here if the count is wrong, before the indexed checks below.
  ASSERT_EQ(file.records.size(), 4u);
  const auto& st = at<raw::SetUp>(file, 0);
  EXPECT_EQ(st.station, "A");
  EXPECT_EQ(st.code, "CP");
  EXPECT_NEAR(*st.instrumentHeightM, 1.55, kLengthTol);
  EXPECT_FALSE(st.hasCoordinates());
  const auto& bs1 = at<Sighting>(file, 1);
  EXPECT_EQ(bs1.point, "B");
  EXPECT_EQ(bs1.line, 1u);
  // Its state digits, code and target height run over the line end and the
  // line's number digits "0000".
  EXPECT_EQ(bs1.code, "CP");
  EXPECT_NEAR(*bs1.targetHeightM, 1.6, kLengthTol);
  EXPECT_NEAR(bs1.horizontalDeg, 10.0, kAngleTol);
  EXPECT_NEAR(*bs1.zenithDeg, 89.5, kAngleTol);
  EXPECT_NEAR(*bs1.slopeDistanceM, 100.015, kLengthTol);
  const auto& bs2 = at<Sighting>(file, 2);
  EXPECT_EQ(bs2.line, 2u);
  EXPECT_NEAR(bs2.horizontalDeg, 190 + 5 / 3600.0, kAngleTol);
  EXPECT_NEAR(*bs2.zenithDeg, 270.5, kAngleTol);
  // The reading was given to whole seconds. The number of decimals is stored separately because it
  // can't be recovered from the angle in degrees.
  EXPECT_EQ(bs2.horizontalSecondsDecimals, 0);
  const auto& shot = at<Sighting>(file, 3);
  EXPECT_EQ(shot.point, "P1");
  EXPECT_EQ(shot.line, 3u);
  EXPECT_EQ(shot.code, "TREE");
  EXPECT_NEAR(shot.horizontalDeg, 45 + 15 / 60.0 + 30 / 3600.0, kAngleTol);
  EXPECT_NEAR(*shot.targetHeightM, 1.5, kLengthTol);
  EXPECT_TRUE(says(file.conversions, "ГГГ.ММСС"));

  // A line lost from the download: the next one's number is not the one due.
  std::string lost(kGts200);
  // The cut runs from one marker to the same marker after the next measurement, so the text on
  // both sides still joins into well-formed fields. The break in the line numbers is what gives
  // the loss away.
  lost.erase(lost.find("000_*CP_,1.600_+B_"), lost.find("000_*CP_,1.600_+P1_") - lost.find("000_*CP_,1.600_+B_"));
  EXPECT_THROW(readGts200(lost, "job.gts"), ReadError);
}

TEST(Gts200Reader, RealDownloadAgreesWithTheInstrumentsHorizontalDistances) {
  // Every measurement of the download carries the horizontal distance the
  // instrument reduced: the slope distance and zenith read here must give
  // it back to its millimetre, which fixes their units and scales on the
  // instrument's own figures.
  const std::string bytes = files::readAll(std::string(TESSAREL_RAW_SAMPLES) + "/gts200/gts229_tops.txt");
  std::string framed;  // as the serial port framed it: STX before each line
  // Each piece runs up to and including its '\n', so the last line of the sample has to end in one
  // as well.
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t end = bytes.find('\n', pos) + 1;
    framed += '\x02' + bytes.substr(pos, end - pos);
    pos = end;
  }
  // The same checks run on both texts, so the STX characters must make no difference to what is
  // read.
  for (const std::string& text : {bytes, framed}) {
    const RawFile file = readGts200(text, "gts229.txt");
    ASSERT_EQ(file.records.size(), 53u);  // no station recorded: the user names it
    std::string stream;
    // A measurement can run over a line end. Dropping the four characters that close each line and
    // joining the rest gives one unbroken string to search. It is built from the unframed bytes in
    // both passes, which keeps STX out of it.
    for (const TextLine& line : textLines(bytes)) stream += line.text.substr(0, line.text.size() - 4);
    for (std::size_t i = 0, pos = 0; i < 53; ++i) {
      const auto& s = at<Sighting>(file, i);
      EXPECT_EQ(s.point, std::to_string(i + 1));
      // Finds the next measurement, then the 't' that closes its horizontal distance. The eight
      // digits before it are millimetres: 00010000 is 10.000 m. The position stays on that 't', so
      // the next round moves on to the following measurement in step with the records.
      pos = stream.find('t', stream.find("_ ?", pos));
      const double level = std::stod(stream.substr(pos - 8, 8)) / 1000;
      // Slope distance times the sine of the zenith angle is the horizontal distance. The
      // instrument rounded it to a millimetre, so it may differ by half of one, 0.0005 m, plus
      // floating-point noise.
      EXPECT_NEAR(*s.slopeDistanceM * std::sin(*s.zenithDeg * M_PI / 180), level, 0.0005 + 1e-9) << s.point;
      EXPECT_NEAR(*s.targetHeightM, 1.5, kLengthTol) << s.point;  // the ",1.500" after it
      // With no set-up record to hold it, the instrument height is carried by the sighting.
      EXPECT_NEAR(*s.instrumentHeightM, 1.54, kLengthTol) << s.point;
    }
    EXPECT_NEAR(at<Sighting>(file, 0).horizontalDeg, 131.7260 * 0.9, kAngleTol);
    EXPECT_NEAR(*at<Sighting>(file, 0).zenithDeg, 97.0930 * 0.9, kAngleTol);
    EXPECT_TRUE(says(file.conversions, "гоны"));
  }

  // The same records in feet: lengths in thousandths of an international foot.
  std::string feet(kGts200Public);
  // Changes the unit letter where a reading beginning with 09 follows it and leaves the digits
  // alone. The unit has to change throughout, since feet after metres in one file are refused. A
  // replaced spot no longer matches, so the search moves forward.
  for (std::size_t pos = feet.find("m09"); pos != std::string::npos; pos = feet.find("m09", pos)) feet[pos] = 'f';
  const RawFile inFeet = readGts200(feet, "gts229.txt");
  // The same digits now mean 43.575 ft, which is 13.28166 m.
  EXPECT_NEAR(*std::get<Sighting>(inFeet.records[0]).slopeDistanceM, 43.575 * kFt, kLengthTol);
  EXPECT_NEAR(*std::get<Sighting>(inFeet.records[0]).targetHeightM, 1.500 * kFt, kLengthTol);
  EXPECT_TRUE(says(inFeet.conversions, "международные футы"));
}

TEST(GeodimeterReader, KnownStationComputedPointAndFreeStationInGon) {
  const RawFile file = readGeodimeter(kGeodimeter, "job6.are");
  EXPECT_TRUE(says(file.log, "гоны и метры"));
  const auto& st = at<raw::SetUp>(file, 0);
  EXPECT_EQ(st.station, "ST1");
  EXPECT_NEAR(*st.eastY, 2000.0, kLengthTol);
  EXPECT_NEAR(*st.instrumentHeightM, 1.55, kLengthTol);
  EXPECT_EQ(at<Note>(file, 1).text, "Measured point");
  const auto& p3 = at<Sighting>(file, 2);
  EXPECT_EQ(p3.point, "3");
  EXPECT_EQ(p3.code, "FIX");
  EXPECT_NEAR(p3.horizontalDeg, 107.1313 * 0.9, kAngleTol);
  EXPECT_NEAR(*p3.zenithDeg, 100.5089 * 0.9, kAngleTol);
  EXPECT_NEAR(*p3.slopeDistanceM, 9.111, kLengthTol);
  EXPECT_NEAR(*p3.targetHeightM, 0.0, kLengthTol);
  EXPECT_NEAR(*p3.northX, 997.857, kLengthTol);  // the instrument's own coordinates
  const auto& p4 = at<Sighting>(file, 3);
  EXPECT_EQ(p4.code, "");
  EXPECT_NEAR(*p4.targetHeightM, 0.0, kLengthTol);  // kept from the point before
  EXPECT_FALSE(p4.northX.has_value());
  const auto& free = at<raw::SetUp>(file, 4);
  EXPECT_FALSE(free.hasCoordinates());
  EXPECT_NEAR(*at<Sighting>(file, 5).targetHeightM, 1.3, kLengthTol);
  EXPECT_NEAR(*at<Sighting>(file, 6).horizontalDistanceM, 40.0, kLengthTol);
}

TEST(GeodimeterReader, ReferenceObjectIsTheBacksightNotTheStation) {
  // As a real download sets up: the station's coordinates, then the
  // reference object 62 with its own coordinates and the circle reading 21
  // set on it. Read as the station's, the reference's coordinates would move
  // the station onto its backsight.
  const RawFile file = readGeodimeter(
      "2=1000\n37=498.875\n38=490.567\n39=-0.229\n62=1\n37=500.000\n38=500.000\n39=0.000\n21=92.4461\n"
      "11=0.000\n3=1.650\n5=1\n6=0.000\n7=92.4486\n8=109.4524\n9=9.605\n",
      "bsg.are");
  // The instrument height, label 3, comes after the reference object's lines and still belongs to
  // this set-up, so the set-up can't be closed when label 62 appears.
  const auto& st = at<raw::SetUp>(file, 0);
  EXPECT_NEAR(*st.northX, 498.875, kLengthTol);
  EXPECT_NEAR(*st.eastY, 490.567, kLengthTol);
  EXPECT_NEAR(*st.heightH, -0.229, kLengthTol);
  EXPECT_NEAR(*st.instrumentHeightM, 1.65, kLengthTol);
  EXPECT_EQ(st.backsightPoint, "1");
  EXPECT_NEAR(*st.backsightCircleDeg, 92.4461 * 0.9, kAngleTol);
  // The reference object's coordinates become a record of their own, placed after the set-up that
  // names it.
  const auto& reference = at<CoordinateRecord>(file, 1);
  EXPECT_EQ(reference.point, "1");
  EXPECT_NEAR(*reference.eastY, 500.0, kLengthTol);
  const auto& check = at<Sighting>(file, 2);
  // The sighting counts as a backsight because its point, 1, is the reference object's. Its
  // reading differs from the circle value set at orientation by 0.0025 gon, and each of the two is
  // kept as it was given.
  EXPECT_TRUE(check.backsight);
  EXPECT_NEAR(check.horizontalDeg, 92.4486 * 0.9, kAngleTol);
}

TEST(M5Reader, StationHeightsMeasurementsAndCoordinates) {
  const RawFile file = readM5(m5Sample(), "job.m5");
  EXPECT_EQ(at<Note>(file, 0).text, "START");
  const auto& st = at<raw::SetUp>(file, 1);
  EXPECT_EQ(st.station, "1");
  EXPECT_EQ(st.code, "CP");
  EXPECT_NEAR(*st.northX, 1000.0, kLengthTol);
  EXPECT_NEAR(*st.eastY, 2000.0, kLengthTol);
  EXPECT_NEAR(*st.instrumentHeightM, 1.55, kLengthTol);
  const auto& bs = at<Sighting>(file, 2);
  EXPECT_EQ(bs.point, "2");
  // The file holds four decimals of a gon, so 11.6667 gon gives 10.50003 degrees and not the round
  // 10.5. The expected value is therefore written as the product.
  EXPECT_NEAR(bs.horizontalDeg, 11.6667 * 0.9, kAngleTol);
  EXPECT_NEAR(*bs.zenithDeg, 99.4444 * 0.9, kAngleTol);
  EXPECT_NEAR(*bs.targetHeightM, 1.6, kLengthTol);
  const auto& shot = at<Sighting>(file, 3);
  EXPECT_EQ(shot.code, "TREE");
  EXPECT_NEAR(*shot.horizontalDistanceM, 25.0, kLengthTol);
  const auto& point = at<CoordinateRecord>(file, 4);
  EXPECT_EQ(point.point, "200");
  EXPECT_NEAR(*point.northX, 1010.0, kLengthTol);
  EXPECT_NEAR(*point.heightH, 99.0, kLengthTol);
}

// The M5 sample with the unit of its first slope distance replaced.
std::string m5WithUnit(const std::string& unit) {
  std::string text = m5Sample();
  // The unit begins 18 characters into this text, after "SD", eight spaces, the seven characters
  // of the number and one space. It fills four columns, so the replacement must be four characters
  // long, as "yd  " is, to keep the later blocks in place.
  const std::size_t at = text.find("SD        100.000 m   |");
  return text.replace(at + 18, 4, unit);
}

// Records each reader must refuse, with the line and the record named.
struct BadCase {
  const char* name;
  // Each reader has this form: the text of the file, then the name to use in messages.
  std::function<RawFile(std::string_view, std::string_view)> read;
  std::string text;
  // Counted from 1, as the message gives it.
  std::size_t line;
  // A fragment of the expected message, enough to tell that the refusal came for the intended
  // reason and not for some other defect in the text.
  const char* reason;
};

TEST(RawReaders, RefusedRecordsNameTheFileLineAndRecord) {
  const BadCase cases[] = {
      {"rw5 unknown record", readRw5, "MO,AD0,UN1,AU0\nXX,OP1\n", 2, "не знает"},
      {"rw5 bad number", readRw5, "MO,AD0,UN1,AU0\nOC,OP1,N 1x,E 2\n", 2, "не число"},
      {"rw5 minutes over 59", readRw5, "MO,AD0,UN1,AU0\nOC,OP1\nSS,OP1,FP2,AR10.6000,ZE90,SD1\n", 3, "больше 59"},
      {"rw5 unknown unit", readRw5, "MO,AD0,UN7,AU0\n", 1, "единицы"},
      {"rw5 no reading", readRw5, "MO,AD0,UN1,AU0\nOC,OP1\nSS,OP1,FP2,ZE90,SD1\n", 3, "AR"},
      {"nikon unknown record", readNikonRaw, "CO,Nikon RAW data format V2.00\nZZ,1\n", 2, "не знает"},
      {"nikon shot before station", readNikonRaw, "CO,Nikon RAW data format V2.00\nSS,1,1.5,10,0,90,10:00,X\n", 2,
       "до первой установки"},
      {"nikon unknown angle unit", readNikonRaw, "CO,Nikon RAW data format V2.00\nCO,Angle Units: Quadrants\n", 2,
       "единицы"},
      {"sdr unknown record", readSdr33, "00NMSDR33 V04-04.02     00-000-00 00:00 111111\n99NMxx\n", 2, "не знает"},
      {"sdr bad angle unit", readSdr33, "00NMSDR33 V04-04.02     00-000-00 00:00 911111\n", 1, "единицы"},
      {"sdr no reading", readSdr33,
       "00NMSDR33 V04-04.02     00-000-00 00:00 111111\n09F1A               B               10.0\n", 2,
       "горизонтальный"},
      {"gts unknown keyword", readGts7, "STN 1,1.5\nFOO 1\n", 2, "не знает"},
      {"gts reading without sight", readGts7, "STN 1,1.5\nSD 0,90,10\n", 2, "имени точки"},
      {"gts200 unknown marker", readGts200, "_'A\n_+B_ ?+00010000m0900000+0000000d+00010000t\n_#x\n", 3,
       "не знает"},
      {"gts200 horizontal-distance mode", readGts200, "_'A_+B\n_ H+00010000m0900000\n", 2, "не знает"},
      {"gts200 measurement without point", readGts200, "_'A\n_ ?+00010000m0900000+0000000d+00010000t\n", 2,
       "имени точки"},
      {"gts200 minutes over 59", readGts200, "_'A_+B\n_ ?+00010000m0906000+0000000d+00010000t\n", 2, "больше 59"},
      {"gts200 mil not read", readGts200, "_'A_+B\n_ ?+00010000m0900000+0000000c+00010000t\n", 2, "единицы"},
      {"gts200 feet after metres", readGts200,
       "_+B_ ?+00010000m0900000+0000000d+00010000t\n_+C_ ?+00010000f0900000+0000000d+00010000t\n", 2, "единицы"},
      {"gts200 bad height", readGts200, "_'A_)1,5x_+B\n", 1, "не число"},
      {"gts200 text before the first field", readGts200, "hello_'A\n", 1, "не знает"},
      {"are not a label", readGeodimeter, "2=A\n5=B\nseven=1\n", 3, "не знает"},
      {"are reading without point", readGeodimeter, "2=A\n7=10\n", 2, "имени точки"},
      {"are point without horizontal", readGeodimeter, "2=A\n5=B\n8=100\n9=5\n", 2, "горизонтальный"},
      {"m5 short line", readM5, "For M5|Adr 00001|TI  START\n", 1, "короче"},
      {"m5 unknown unit", readM5, m5WithUnit("yd  "), 5, "единицы"},
      {"m5 block position", readM5,
       "For M5|Adr 00002|TI                             |20          1e300     |21             11     |22          "
       "   "
       "16     | \n",
       1, "не число"},
  };
  for (const BadCase& c : cases) {
    try {
      c.read(c.text, "bad.raw");
      // Unlike FAIL, this doesn't leave the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": read without an error";
    } catch (const ReadError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("Строка " + std::to_string(c.line) + " "), std::string::npos) << c.name << ": " << text;
      EXPECT_NE(text.find("bad.raw"), std::string::npos) << c.name;
      EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": " << text;
    }
  }
}

}  // namespace
}  // namespace tessarel::raw
