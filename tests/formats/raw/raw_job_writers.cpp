// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/raw/raw_job_writers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <variant>

#include "formats/angles.h"

namespace tessarel::raw::testing {
namespace {

// The US survey foot, used by writeRw5; writeSdr33 uses the international foot below. They differ
// by 2 parts in a million: 1000 m is 3280.833333 of these and 3280.839895 of the others, so
// swapping them moves such a coordinate by 2 mm.
constexpr double kUsFootM = 1200.0 / 3937.0;
constexpr double kFootM = 0.3048;

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}
// A missing value becomes an empty field, which a reader can tell from a measured 0. The inner
// call passes the plain double and so picks the overload above; passing the optional itself would
// recurse.
std::string fixed(const std::optional<double>& value, int decimals) {
  return value ? fixed(*value, decimals) : std::string();
}
// 400 gon make 360°, so one gon is 0.9°: 45.5° is written as 50.555556.
std::string gon(double degrees) { return fixed(degrees / 0.9, 6); }

// Text left-aligned in a field of `width`.
std::string left(const std::string& text, std::size_t width) {
  // Text longer than the field is cut, which keeps the columns after it in place but makes two
  // names alike if they differ only past the width.
  return text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
}

template <class F>
void each(const RawFile& job, F&& f) {
  // The callable must accept every kind of record, so the writers pass generic lambdas and choose
  // with if constexpr; a kind without a branch is left out of the output. Calls follow job order,
  // on which the writers that remember a target height depend.
  for (const Record& record : job.records) std::visit(f, record);
}

// The backsight of each set-up: the first sighting marked so after it.
std::string backsightAfter(const RawFile& job, std::size_t setUpIndex) {
  for (std::size_t i = setUpIndex + 1; i < job.records.size(); ++i) {
    // The next set-up ends the search, so a station never borrows a later one's backsight. In
    // sampleJob() station A gets "B" and FREE gets an empty name.
    if (std::holds_alternative<SetUp>(job.records[i])) break;
    if (const auto* s = std::get_if<Sighting>(&job.records[i]); s && s->backsight) return s->point;
  }
  return {};
}

}  // namespace

// Packs an angle as degrees, a point, then minutes and seconds without separators. 45.5° is first
// printed as "45.3000.00" and becomes "45.300000"; the zero padding to two digits is what lets the
// packed parts be told apart again.
std::string dmsToken(double angleDeg) {
  const Dms dms = DegreesToDmsRounded(angleDeg, 2);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f.%02.0f%05.2f", dms.degrees, dms.minutes, dms.seconds);
  std::string text = buffer;
  // The inner find gives the first point and the outer one starts just after it, so the point
  // inside the seconds is the one erased.
  text.erase(text.find('.', text.find('.') + 1), 1);  // DDD.MMSS.ss -> DDD.MMSSss
  return text;
}

// Record order carries meaning: a sighting belongs to the last set-up before it. The first station
// has coordinates, an orientation and a backsight in both faces; the second has none of these, so
// the writers' branches for a bare station run too.
RawFile sampleJob() {
  RawFile job;
  job.records.push_back(CoordinateRecord{1, "A", 1000.0, 2000.0, 100.0, "MARK"});
  job.records.push_back(CoordinateRecord{2, "B", 1100.0, 2000.0, 101.5, "MARK"});
  SetUp st1;
  st1.station = "A";
  st1.instrumentHeightM = 1.55;
  st1.northX = 1000.0;
  st1.eastY = 2000.0;
  st1.heightH = 100.0;
  // Tied to the writers that give a backsight azimuth: they take the circle reading as 10° and
  // compute 350 + 10 - 360 = 0. Changing this value or the 10° reading below means changing them
  // as well.
  st1.orientationDeg = 350.0;  // the backsight B lies at 0°, read at 10°
  job.records.push_back(st1);
  Sighting bsLeft;
  bsLeft.point = "B";
  bsLeft.horizontalDeg = 10.0;
  bsLeft.zenithDeg = 89.5;
  bsLeft.slopeDistanceM = 100.015;
  bsLeft.targetHeightM = 1.6;
  bsLeft.face = Face::left;
  bsLeft.backsight = true;
  job.records.push_back(bsLeft);
  // Copied from the left face to keep the point, target height and backsight mark. The circle
  // turns by 180° plus 2 seconds, the zenith angle becomes 360 - 89.5 = 270.5 and the distance
  // grows by 1 mm, so the two faces agree closely but not exactly.
  Sighting bsRight = bsLeft;
  bsRight.horizontalDeg = 190.0 + 2 / 3600.0;
  bsRight.zenithDeg = 270.5;
  bsRight.slopeDistanceM = 100.016;
  bsRight.face = Face::right;
  job.records.push_back(bsRight);
  Sighting shot;
  shot.point = "P1";
  shot.horizontalDeg = 45.5;
  shot.zenithDeg = 91.25;
  shot.slopeDistanceM = 25.5;
  shot.targetHeightM = 1.6;
  shot.code = "TREE";
  job.records.push_back(shot);
  SetUp st2;
  st2.station = "FREE";
  st2.instrumentHeightM = 1.5;
  job.records.push_back(st2);
  Sighting toA;
  toA.point = "A";
  toA.horizontalDeg = 123.456;
  toA.zenithDeg = 90.75;
  toA.slopeDistanceM = 55.123;
  toA.targetHeightM = 1.3;
  job.records.push_back(toA);
  // The copy keeps the target height of 1.3, so writers that record heights only on change write
  // two in this job: 1.6, then 1.3.
  Sighting toB = toA;
  toB.point = "B";
  toB.horizontalDeg = 200.5;
  toB.zenithDeg = 89.0;
  toB.slopeDistanceM = 80.0;
  job.records.push_back(toB);
  return job;
}

std::string writeRw5(const RawFile& job) {
  std::string out = "JB,NMJOB1,DT12-16-2026,TM10:00:00\nMO,AD0,UN2,SF1.00000000,EC0,EO0.0,AU0\n";
  auto ft = [](const std::optional<double>& m) { return m ? fixed(*m / kUsFootM, 6) : std::string(); };
  std::string station;
  for (std::size_t i = 0; i < job.records.size(); ++i) {
    const Record& record = job.records[i];
    if (const auto* p = std::get_if<CoordinateRecord>(&record)) {
      out += "SP,PN" + p->point + ",N " + ft(p->northX) + ",E " + ft(p->eastY) + ",EL" + ft(p->heightH) + ",--" +
             p->code + "\n";
    } else if (const auto* s = std::get_if<SetUp>(&record)) {
      station = s->station;
      out += "OC,OP" + s->station;
      if (s->hasCoordinates()) out += ",N " + ft(s->northX) + ",E " + ft(s->eastY) + ",EL" + ft(s->heightH);
      out += "\n";
      const std::string backsight = backsightAfter(job, i);
      // Both parts are needed: an orientation without a backsight has no point to name, and a
      // backsight without an orientation has no azimuth.
      if (s->orientationDeg && !backsight.empty()) {
        // Azimuth of the backsight and the circle reading set on it.
        const double circle = 10.0;
        // For sampleJob() this gives BS0.000000 and BC10.000000. The fixed numbers suit a
        // backsight read at 10° and an orientation of at least 350°, below which the azimuth would
        // turn negative.
        out += "BK,OP" + station + ",BP" + backsight + ",BS" + dmsToken(*s->orientationDeg + circle - 360) +
               ",BC" + dmsToken(circle) + "\n";
      }
      out += "LS,HI" + ft(s->instrumentHeightM) + "\n";
    } else if (const auto* t = std::get_if<Sighting>(&record)) {
      // Only a backsight shows its face here: right gives BR and any other value BD. A side shot
      // is SS whatever its face.
      const std::string type = t->backsight ? (t->face == Face::right ? "BR" : "BD") : "SS";
      out += "LS,HR" + ft(t->targetHeightM) + "\n";
      // The zenith angle is dereferenced without a check, here and in the other writers, so every
      // sighting in the job must have one. A missing distance merely leaves its field empty.
      out += type + ",OP" + station + ",FP" + t->point + ",AR" + dmsToken(t->horizontalDeg) + ",ZE" +
             dmsToken(*t->zenithDeg) + ",SD" + ft(t->slopeDistanceM) + ",--" + t->code + "\n";
    }
  }
  return out;
}

// The header announces metres, gons and north before east, so the records below must keep to
// fixed() in metres, gon() and that order. A set-up's own coordinates are not written; the
// station's position comes from the UP record of the same name.
std::string writeNikonRaw(const RawFile& job) {
  std::string out =
      "CO,Nikon RAW data format V2.00\nCO,JOB1\nCO,Dist Units: Metres\nCO,Angle Units: Gons\n"
      "CO,Zero azimuth: North\nCO,Zero VA: Zenith\nCO,Coord Order: NEZ\n";
  for (std::size_t i = 0; i < job.records.size(); ++i) {
    const Record& record = job.records[i];
    if (const auto* p = std::get_if<CoordinateRecord>(&record)) {
      out += "UP," + p->point + ",," + fixed(p->northX, 4) + "," + fixed(p->eastY, 4) + "," +
             fixed(p->heightH, 4) + "," + p->code + "\n";
    } else if (const auto* s = std::get_if<SetUp>(&record)) {
      const std::string backsight = backsightAfter(job, i);
      // Both forms of the ST line have eight fields. Without a backsight the commas remain, so the
      // instrument height is still the sixth.
      if (s->orientationDeg && !backsight.empty())
        out += "ST," + s->station + ",," + backsight + ",," + fixed(s->instrumentHeightM, 4) + "," +
               gon(*s->orientationDeg + 10.0 - 360) + "," + gon(10.0) + "\n";
      else
        out += "ST," + s->station + ",,,," + fixed(s->instrumentHeightM, 4) + ",,\n";
    } else if (const auto* t = std::get_if<Sighting>(&record)) {
      const std::string common = fixed(t->targetHeightM, 4) + "," + fixed(t->slopeDistanceM, 4) + "," +
                                 gon(t->horizontalDeg) + "," + gon(*t->zenithDeg) + ",10:00:00";
      // The F1 and F2 lines leave the point field empty and drop the code: the point sighted is
      // the backsight named on the ST line before them.
      if (t->backsight)
        out += std::string(t->face == Face::right ? "F2" : "F1") + ",," + common + "\n";
      else
        out += "SS," + t->point + "," + common + "," + t->code + "\n";
    }
  }
  return out;
}

std::string writeSdr33(const RawFile& job) {
  // Angle unit 1 (degrees), distance unit 2 (feet), order N E Z.
  std::string out = left("00NMSDR33 V04-04.02", 24) + left("16-DEC-26 10:00", 16) + "121111\n";
  auto ft = [](const std::optional<double>& m) { return m ? fixed(*m / kFootM, 6) : std::string(); };
  auto f16 = [](const std::string& text) { return left(text, 16); };
  std::string station;
  std::optional<double> targetHeight;
  for (std::size_t i = 0; i < job.records.size(); ++i) {
    const Record& record = job.records[i];
    if (const auto* p = std::get_if<CoordinateRecord>(&record)) {
      out += "08TP" + f16(p->point) + f16(ft(p->northX)) + f16(ft(p->eastY)) + f16(ft(p->heightH)) + f16(p->code) +
             "\n";
    } else if (const auto* s = std::get_if<SetUp>(&record)) {
      station = s->station;
      // Missing coordinates turn into 16 blanks each, so no separate form is needed for a station
      // without them and the instrument height keeps its column.
      out += "02TP" + f16(s->station) + f16(ft(s->northX)) + f16(ft(s->eastY)) + f16(ft(s->heightH)) +
             f16(ft(s->instrumentHeightM)) + f16(s->code) + "\n";
      const std::string backsight = backsightAfter(job, i);
      if (s->orientationDeg && !backsight.empty())
        out += "07TP" + f16(station) + f16(backsight) + f16(fixed(*s->orientationDeg + 10.0 - 360, 8)) +
               f16(fixed(10.0, 8)) + "\n";
    } else if (const auto* t = std::get_if<Sighting>(&record)) {
      // A height record is written only on change and holds for the sightings after it, across
      // set-ups too. The remembered value starts empty, so the first sighting that has a height
      // always writes one.
      if (t->targetHeightM != targetHeight) {
        out += "03NM" + f16(ft(t->targetHeightM)) + "\n";
        targetHeight = t->targetHeightM;
      }
      // The face chooses the record type; a sighting marked neither left nor right becomes 09MC.
      const char* type = t->face == Face::right ? "09F2" : t->face == Face::left ? "09F1" : "09MC";
      out += std::string(type) + f16(station) + f16(t->point) + f16(ft(t->slopeDistanceM)) +
             f16(fixed(*t->zenithDeg, 8)) + f16(fixed(t->horizontalDeg, 8)) + f16(t->code) + "\n";
    }
  }
  return out;
}

// Each set-up is written as STN, then XYZ and BKB where they apply, and the sightings after it
// name no station, so they rely on this order.
std::string writeGts7(const RawFile& job) {
  std::string out = "JOB JOB1\nUNITS M,DMS\n";
  for (std::size_t i = 0; i < job.records.size(); ++i) {
    const Record& record = job.records[i];
    if (const auto* p = std::get_if<CoordinateRecord>(&record)) {
      out += "PNT " + p->point + "," + fixed(p->northX, 4) + "," + fixed(p->eastY, 4) + "," +
             fixed(p->heightH, 4) + "," + p->code + "\n";
    } else if (const auto* s = std::get_if<SetUp>(&record)) {
      out += "STN " + s->station + "," + fixed(s->instrumentHeightM, 4) + "," + s->code + "\n";
      if (s->hasCoordinates())
        out += "XYZ " + fixed(s->northX, 4) + "," + fixed(s->eastY, 4) + "," + fixed(s->heightH, 4) + "\n";
      const std::string backsight = backsightAfter(job, i);
      if (s->orientationDeg && !backsight.empty())
        out += "BKB " + backsight + "," + dmsToken(*s->orientationDeg + 10.0 - 360) + "," + dmsToken(10.0) + "\n";
    } else if (const auto* t = std::get_if<Sighting>(&record)) {
      // A sighting takes two lines: this one names the point, and the SD line straight after it
      // holds the measurements. Nothing may come between them. The face is not written, but a
      // right-face zenith angle such as 270.5° still shows it.
      out += std::string(t->backsight ? "BS " : "SS ") + t->point + "," + fixed(t->targetHeightM, 4) + "," +
             t->code + "\n";
      out += "SD " + dmsToken(t->horizontalDeg) + "," + dmsToken(*t->zenithDeg) + "," +
             fixed(t->slopeDistanceM, 4) + "\n";
    }
  }
  return out;
}

std::string writeGeodimeter(const RawFile& job) {
  std::string out = "50=JOB1\n";
  each(job, [&](const auto& record) {
    using T = std::decay_t<decltype(record)>;
    if constexpr (std::is_same_v<T, CoordinateRecord>) {
      out += "5=" + record.point + "\n4=" + record.code + "\n37=" + fixed(record.northX, 4) +
             "\n38=" + fixed(record.eastY, 4) + "\n39=" + fixed(record.heightH, 4) + "\n";
    } else if constexpr (std::is_same_v<T, SetUp>) {
      out += "2=" + record.station + "\n3=" + fixed(record.instrumentHeightM, 4) + "\n";
      // Labels 37 to 39 also carry the coordinates of a plain point, so only the 2= line ahead of
      // them ties these to the station. The orientation is not written in this format.
      if (record.hasCoordinates())
        out += "37=" + fixed(record.northX, 4) + "\n38=" + fixed(record.eastY, 4) +
               "\n39=" + fixed(record.heightH, 4) + "\n";
    } else if constexpr (std::is_same_v<T, Sighting>) {
      out += "5=" + record.point + "\n";
      // An empty code gives no line for a sighting, whereas a coordinate record always writes its
      // 4= line, even with nothing after the sign.
      if (!record.code.empty()) out += "4=" + record.code + "\n";
      out += "6=" + fixed(record.targetHeightM, 4) + "\n7=" + gon(record.horizontalDeg) +
             "\n8=" + gon(*record.zenithDeg) + "\n9=" + fixed(record.slopeDistanceM, 4) + "\n";
    }
  });
  return out;
}

std::string writeM5(const RawFile& job) {
  std::size_t address = 0;
  auto value = [](const std::string& type, const std::string& number, const std::string& unit) {
    // A blank value must be as wide as a filled one: 2 for the type, 1, 14 for the number, 1 and 4
    // for the unit make 22.
    if (type.empty()) return std::string(22, ' ');
    std::string v = number.size() >= 14 ? number : std::string(14 - number.size(), ' ') + number;
    return left(type, 2) + " " + v + " " + left(unit, 4);
  };
  auto line = [&](const std::string& kind, const std::string& block, const std::string& v3, const std::string& v4,
                  const std::string& v5) {
    char adr[8];
    // Every line takes the next address, starting at 00001, so all output has to go through this
    // lambda to stay numbered without gaps.
    std::snprintf(adr, sizeof adr, "%05zu", ++address);
    return "For M5|Adr " + std::string(adr) + "|" + left(kind, 3) + " " + left(block, 27) + "|" + v3 + "|" + v4 +
           "|" + v5 + "| \n";
  };
  // Information 1-7, code 11-15, point 16-27.
  auto block = [](const std::string& information, const std::string& code, const std::string& point) {
    // The parts make 10 + 5 + 12 = 27 characters, the width line() gives the block. The point is
    // right-aligned, so "P1" follows ten blanks. The min keeps the unsigned subtraction from
    // wrapping for a longer name, whose tail line() then cuts off.
    return left(information, 10) + left(code, 5) + std::string(12 - std::min<std::size_t>(12, point.size()), ' ') +
           point;
  };
  // The values 11 and 16 equal the columns where block() starts the code and the point, so they
  // must move together with that layout.
  std::string out = line("TI", "START", value("20", "1", ""), value("21", "11", ""), value("22", "16", ""));
  std::optional<double> targetHeight;
  each(job, [&](const auto& record) {
    using T = std::decay_t<decltype(record)>;
    if constexpr (std::is_same_v<T, CoordinateRecord>) {
      out += line("PI1", block("", record.code, record.point), value("X", fixed(record.northX, 4), "m"),
                  value("Y", fixed(record.eastY, 4), "m"), value("Z", fixed(record.heightH, 4), "m"));
    } else if constexpr (std::is_same_v<T, SetUp>) {
      out += line("TI", "", value("ih", fixed(record.instrumentHeightM, 4), "m"), value("", "", ""),
                  value("", "", ""));
      // Without coordinates the line is still written with three blank values, since it is the one
      // that names the station.
      if (record.hasCoordinates())
        out += line("PI1", block("S", record.code, record.station), value("X", fixed(record.northX, 4), "m"),
                    value("Y", fixed(record.eastY, 4), "m"), value("Z", fixed(record.heightH, 4), "m"));
      else
        out += line("PI1", block("S", record.code, record.station), value("", "", ""), value("", "", ""),
                    value("", "", ""));
    } else if constexpr (std::is_same_v<T, Sighting>) {
      if (record.targetHeightM != targetHeight) {
        out +=
            line("TI", "", value("th", fixed(record.targetHeightM, 4), "m"), value("", "", ""), value("", "", ""));
        targetHeight = record.targetHeightM;
      }
      out += line("PI1", block("", record.code, record.point), value("SD", fixed(record.slopeDistanceM, 4), "m"),
                  value("Hz", gon(record.horizontalDeg), "gon"), value("V1", gon(*record.zenithDeg), "gon"));
    }
  });
  return out;
}

// Only set-ups and sightings have a branch, so coordinate records, station coordinates and
// orientations do not reach this format. The records are first joined into one unbroken stream and
// cut into lines afterwards.
std::string writeGts200(const RawFile& job) {
  // Whole units of the format's last digit, zero-padded to its width.
  auto digits = [](double value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, std::llround(value));
    return std::string(buffer);
  };
  // Works in units of 0.0001 gon, where a full circle is 4000000: 45.5° becomes 505555.56 and is
  // written as "0505556". The fmod brings angles of a whole turn or more back into seven digits.
  auto gonDigits = [&](double degrees) { return digits(std::fmod(degrees / 0.9 * 10000, 4000000.0), 7); };
  std::string stream;
  each(job, [&](const auto& record) {
    using T = std::decay_t<decltype(record)>;
    if constexpr (std::is_same_v<T, SetUp>) {
      stream += "_'" + record.station + "_(" + record.code + "_)" + fixed(record.instrumentHeightM, 3);
    } else if constexpr (std::is_same_v<T, Sighting>) {
      // The horizontal distance comes from the slope distance and zenith angle. Past 180° the sine
      // is negative, so fabs is needed: 100.016 m at 270.5° gives 100.012 m, written in
      // millimetres as "00100012".
      const double level = *record.slopeDistanceM * std::fabs(std::sin(*record.zenithDeg * M_PI / 180));
      stream += "_+" + record.point + "_ ?+" + digits(*record.slopeDistanceM * 1000, 8) + "m" +
                gonDigits(*record.zenithDeg) + "+" + gonDigits(record.horizontalDeg) + "g+" +
                digits(level * 1000, 8) + "t**+00+00000_*" + record.code + "_," + fixed(record.targetHeightM, 3);
    }
  });
  stream += "_";
  // The download's lines: 128 bytes wherever that falls, the last filled
  // with blanks, each followed by its number and three check digits.
  std::string out;
  // The cut may fall inside a name or a number, so a reader must join the lines before looking for
  // records. A stream of 300 characters gives three lines, the last with 44 of them and 84 blanks;
  // the line number wraps from 9 to 0.
  for (std::size_t at = 0, line = 0; at < stream.size(); at += 128, ++line) {
    std::string text = stream.substr(at, 128);
    text.resize(128, ' ');
    out += text + std::to_string(line % 10) + "000\r\n";
  }
  return out;
}

std::string writeGsi16(const RawFile& job) {
  // A GSI-16 word: its index and information, a sign and 16 digits.
  auto word = [](const std::string& head, long long value) {
    char buffer[64];
    // The sign has its own place, so the digits are printed from the absolute value; a negative
    // number passed to the format directly would put its minus among the 16 digits. A length of
    // 25.5 m gives " 31..08+0000000002550000".
    std::snprintf(buffer, sizeof buffer, " %s%c%016lld", head.c_str(), value < 0 ? '-' : '+', std::llabs(value));
    return std::string(buffer);
  };
  auto text = [](const std::string& head, const std::string& data) {
    // Names and codes are padded with zeros on the left. The min stops the subtraction from
    // wrapping when the data exceeds 16 characters, in which case the word simply grows longer.
    return " " + head + "+" + std::string(16 - std::min<std::size_t>(16, data.size()), '0') + data;
  };
  auto length = [](double metres) { return std::llround(metres * 100000); };  // unit 8: 0.01 mm
  // Hides the outer gon() inside this writer: it returns a whole number for word(), not text, so
  // 45.5° becomes 5055556.
  auto gon = [](double degrees) { return std::llround(degrees / 0.9 * 100000); };  // unit 2: 0.00001 gon
  std::string out;
  std::size_t block = 0;
  auto name = [&](const std::string& point) {
    char head[16];
    // The block number goes up with each call, so name() must run exactly once per line. After
    // 9999 it continues with 0000, which keeps it at four digits.
    std::snprintf(head, sizeof head, "*11%04zu", ++block % 10000);
    // text() starts each word with a blank, which is removed here because the line has to begin
    // with the asterisk.
    return text(head, point).substr(1);
  };
  each(job, [&](const auto& record) {
    using T = std::decay_t<decltype(record)>;
    if constexpr (std::is_same_v<T, CoordinateRecord>) {
      // East goes before north, the reverse of the other writers. All three coordinates are
      // dereferenced, so a record lacking one must not be passed in.
      out += name(record.point) + word("81..18", length(*record.eastY)) + word("82..18", length(*record.northX)) +
             word("83..18", length(*record.heightH)) + "\r\n";
    } else if constexpr (std::is_same_v<T, SetUp>) {
      out += name(record.station);
      if (record.hasCoordinates())
        out += word("84..18", length(*record.eastY)) + word("85..18", length(*record.northX)) +
               word("86..18", length(*record.heightH));
      out += word("88..18", length(*record.instrumentHeightM)) + "\r\n";
    } else if constexpr (std::is_same_v<T, Sighting>) {
      out += name(record.point) + word("21.102", gon(record.horizontalDeg)) + word("22.102", gon(*record.zenithDeg)) +
             word("31..08", length(*record.slopeDistanceM)) + word("87..18", length(*record.targetHeightM));
      if (!record.code.empty()) out += text("71....", record.code);
      out += "\r\n";
    }
  });
  return out;
}

}  // namespace tessarel::raw::testing
